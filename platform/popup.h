#pragma once

#include <functional>
#include <memory>

namespace tablyx::platform {

class PopupPrivate;
class Window;

// A borderless window that closes itself when it loses the focus. Place
// canvases and text fields in it; coordinates are relative to its top-left.
class Popup {
 public:
  // x, y in the client coordinates of the parent window.
  Popup(Window& parent, int x, int y, int width, int height);
  ~Popup();
  Popup(const Popup&) = delete;
  Popup& operator=(const Popup&) = delete;
  void Show();
  void Close();
  bool IsOpen() const;
  // Closing then frees the window and the controls in it (once the event
  // that closed it is handled), so a closed popup leaves nothing behind.
  void FreeWindowOnClose();
  std::function<void()> onClosed;
  PopupPrivate& Private() const { return *d_; }

 private:
  std::unique_ptr<PopupPrivate> d_;
};

}  // namespace tablyx::platform
