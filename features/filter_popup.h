#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/keys.h"

namespace tablyx::platform {
class Canvas;
class Popup;
class Window;
}  // namespace tablyx::platform

namespace tablyx {

class AutoFilter;
class FilterPopupModel;

// The sort and filter popup of one column: a borderless window with a canvas
// drawn from a FilterPopupModel. Sorting and applying go through the filter
// commands; the column's settings change only through "Anwenden". It closes
// on "Anwenden", "Abbrechen", Escape and the loss of the keyboard focus.
class FilterPopup {
 public:
  // Opens at (x, y) in the window's client coordinates. repaintGrid is
  // called after each change of the view. The filter must outlive the popup.
  FilterPopup(platform::Window& window, int x, int y, AutoFilter& filter, int32_t column,
              std::function<void()> repaintGrid);
  ~FilterPopup();
  FilterPopup(const FilterPopup&) = delete;
  FilterPopup& operator=(const FilterPopup&) = delete;

  bool IsOpen() const;
  void Close();
  platform::Canvas& GetCanvas() { return *canvas_; }
  // The value list and working copy while open; none once closed.
  const FilterPopupModel* GetModel() const { return model_.get(); }

 private:
  void Bind();
  void Paint();
  void Click(int x, int y);
  void KeyDown(platform::Key key);
  void Closed();

  std::unique_ptr<platform::Popup> popup_;
  std::unique_ptr<platform::Canvas> canvas_;
  std::unique_ptr<FilterPopupModel> model_;
  AutoFilter* filter_;
  std::function<void()> repaintGrid_;
};

}  // namespace tablyx
