#pragma once

#include <functional>

#include "platform/control.h"
#include "platform/image.h"

namespace tablyx::platform {

// A flat button showing one icon; it never takes the keyboard focus, so a
// click does not end editing in the grid or the formula bar.
class ImageButton : public Control {
 public:
  ImageButton(Window& parent, int x, int y, int width, int height, const Image& icon);
  ~ImageButton() override;
  void SetIcon(const Image& icon);
  void SetToolTip(std::string_view text);
  std::function<void()> onClick;
};

}  // namespace tablyx::platform
