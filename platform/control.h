#pragma once

#include <memory>

#include "platform/application.h"

namespace tablyx::platform {

class ControlPrivate;
class Window;

// What every child control of a window has: a place and the keyboard focus.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  void SetGeometry(int x, int y, int width, int height);
  int X() const;
  int Y() const;
  int Width() const;
  int Height() const;
  // Where the control lies on the screen, for popups that must fit the work area.
  Rect ScreenRect() const;
  void Show();
  void Hide();
  void SetFocus();
  bool HasFocus() const;

  ControlPrivate& Private() const { return *d_; }

 protected:
  explicit Control(std::unique_ptr<ControlPrivate> d);
  std::unique_ptr<ControlPrivate> d_;
};

}  // namespace tablyx::platform
