#pragma once

#include <memory>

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
