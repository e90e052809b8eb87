#pragma once

#include <optional>

namespace tablyx::platform {
class Image;
}

namespace tablyx {

class FontList;

// The opened font-name list: 30-pixel rows, each name in its own face, a
// scroll thumb at the right. Positions are in the list canvas's pixels.
class FontNameList {
 public:
  static constexpr int kRowHeight = 30;
  static constexpr int kThumbZone = 12;  // from the right edge: drags the thumb

  explicit FontNameList(const FontList& fonts) : fonts_(fonts) {}

  // Opens at a name: it comes first (an unknown name opens at the top).
  void StartAt(int position);
  int GetOffset() const { return offset_; }

  // Keeps the offset where the list fills the window and starts no lower than its top.
  void Paint(platform::Image& image, int pointerX, int pointerY);
  // The name under a click, by index; none below the last name.
  std::optional<int> IndexAt(int y) const;

  void Wheel(int notches);
  void BeginThumbDrag(int y) { dragging_ = true, dragStartY_ = y; }
  void DragThumb(int y, int height);
  // True when a thumb drag ended (that release chooses nothing).
  bool EndThumbDrag();
  bool IsDragging() const { return dragging_; }

 private:
  int Total() const;
  void ClampOffset(int height);

  const FontList& fonts_;
  int offset_ = 0;  // pixels, 0 or negative
  int dragStartY_ = 0;
  bool dragging_ = false;
};

}  // namespace tablyx
