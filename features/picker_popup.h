#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/canvas.h"
#include "platform/popup.h"

namespace tablyx {

// The list window a toolbar picker opens under itself: a borderless popup
// filled with one canvas that holds the focus, closed on a choice or when
// the focus goes elsewhere.
class PickerPopup {
 public:
  PickerPopup() = default;
  ~PickerPopup();
  PickerPopup(const PickerPopup&) = delete;
  PickerPopup& operator=(const PickerPopup&) = delete;

  // The click on the picker that took the focus from the popup closes it,
  // and must not open it again: a click in the second of the last close only
  // clears that record.
  bool SwallowsClick();
  // x, y in the client coordinates of the window.
  platform::Canvas& Open(platform::Window& window, int x, int y, int width, int height);
  void Close();
  bool IsOpen() const { return canvas_ != nullptr; }
  // None while closed.
  platform::Canvas* GetCanvas() const { return canvas_.get(); }
  long long GetCloseTime() const { return closeTime_; }
  // A release on the list is a click only after a press there: the release
  // of the press that opened the popup may land on the list too.
  void Pressed() { pressed_ = true; }
  bool TakeClick() { return std::exchange(pressed_, false); }

  // Seconds; tests fix it so that a second boundary never falls inside a test.
  std::function<double()> clock;

 private:
  void Closed();
  long long Now() const;

  std::unique_ptr<platform::Popup> popup_;
  std::unique_ptr<platform::Canvas> canvas_;
  // A popup closes from inside its own close event, where deleting it would
  // pull the window from under the toolkit; it goes at the next opening.
  std::unique_ptr<platform::Popup> closedPopup_;
  std::unique_ptr<platform::Canvas> closedCanvas_;
  long long closeTime_ = 0;
  bool pressed_ = false;
};

}  // namespace tablyx
