#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/colour.h"

namespace tablyx::platform {

class WindowPrivate;

// A top-level window. Its client area is where child controls are placed,
// in logical pixels from its top-left corner.
class Window {
 public:
  Window(std::string_view title, int restoredWidth, int restoredHeight);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetTitle(std::string_view title);
  std::string Title() const;
  void SetBackground(Colour colour);
  void ShowMaximized();
  void Show();
  void Resize(int width, int height);  // the client area, e.g. for tests
  int ClientWidth() const;
  int ClientHeight() const;
  void Close();

  // A window-wide shortcut, active whichever control has the focus, e.g.
  // AddShortcut("Ctrl+V", 2); the command number reaches onShortcut.
  void AddShortcut(std::string_view keys, int command);

  std::function<void(int command)> onShortcut;
  std::function<void(int width, int height)> onResized;
  // Return false to keep the window open.
  std::function<bool()> onCloseRequested;

  WindowPrivate& Private() const { return *d_; }

 private:
  std::unique_ptr<WindowPrivate> d_;
};

}  // namespace tablyx::platform
