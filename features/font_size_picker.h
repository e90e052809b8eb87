#pragma once

#include <functional>
#include <optional>

#include "features/picker_popup.h"

namespace tablyx::platform {
class Canvas;
class Image;
class Window;
}  // namespace tablyx::platform

namespace tablyx {

inline constexpr int kFontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 48, 64, 72};
inline constexpr int kFontSizeCount = 15;

// The opened size list: 20-pixel rows in a 100 x 300 window.
struct FontSizeList {
  static constexpr int kWidth = 100;
  static constexpr int kHeight = 300;
  static constexpr int kRowHeight = 20;

  static void Paint(platform::Image& image, int pointerX, int pointerY);
  // The size under a click in a list of that height; none on the frame or
  // below the last size.
  static std::optional<int> SizeAt(int y, int height);
};

// The toolbar's font size: shows the active cell's size and opens the size list.
class FontSizePicker {
 public:
  // onChosen applies a size to the selection; the picker then shows it.
  FontSizePicker(platform::Canvas& canvas, platform::Window& window, std::function<void(int)> onChosen);

  void SetFontSize(int size);
  int GetFontSize() const { return size_; }
  PickerPopup& GetPopup() { return popup_; }

 private:
  void Open();
  void PaintList();

  platform::Canvas& canvas_;
  platform::Window& window_;
  std::function<void(int)> onChosen_;
  PickerPopup popup_;
  int size_ = 0;
  int pointerX_ = -1, pointerY_ = -1;
};

}  // namespace tablyx
