/*
 * Keeps the opened font list's scroll position as a pixel offset and maps it both ways. Painting
 * turns the offset into visible rows and a thumb, and a click's y becomes a name index. The wheel
 * and thumb drags shift the offset. Paint is where the offset is finally clamped to the window
 * height.
 */
#include "features/font_name_list.h"

#include <algorithm>
#include <cstdint>

#include "features/font_list.h"
#include "features/picker_face.h"
#include "model/cell_style.h"
#include "platform/image.h"

namespace tablyx {
namespace {

constexpr int kWheelStep = 21;
constexpr int kNameSize = 14;

}  // namespace

int FontNameList::Total() const { return fonts_.Count() * kRowHeight; }

// Position 3 gives offset -60, which puts the third name at the top. Positions 0 and 1 both give
// 0.
void FontNameList::StartAt(int position) { offset_ = -(std::max(position, 1) - 1) * kRowHeight; }

void FontNameList::ClampOffset(int height) {
  // A list shorter than its window starts at the top instead of hanging from the bottom.
  offset_ = std::min(0, std::max(offset_, height - Total()));
}

void FontNameList::Paint(platform::Image& image, int pointerX, int pointerY) {
  const int w = image.Width(), h = image.Height();
  image.ClearClip();
  DrawOutline(image, kPickerHover);
  image.Box(1, 1, w - 2, h - 2, kPickerWhite);
  ClampOffset(h);
  const int total = Total();
  if (total > h) {
    // The thumb's top and height scale the window by the list's total height. With 100 names (3000
    // px), a 300-px window and offset -600, the top is 2+59 = 61 and the height is 30. int64_t
    // keeps the products from overflowing.
    const int top = static_cast<int>(2 - int64_t{offset_} * (h - 4) / total);
    image.Box(w - 11, top, 9, static_cast<int>(int64_t{h} * h / total), kPickerHover);
  }
  // Starts at the first row that is at least partly visible: offset -45 gives index 1, drawn at y
  // -11.
  int index = -offset_ / kRowHeight;
  for (int y = 4 + offset_ + index * kRowHeight; y <= h && index < fonts_.Count(); y += kRowHeight, ++index) {
    image.SetClip(1, 1, w - 13, h - 2);
    if (pointerX < w - kThumbZone && y < pointerY && pointerY < y + kRowHeight)
      image.Box(2, y, w - 12, kRowHeight - 2, kPickerHover);
    const std::string& name = fonts_.Names()[index];
    const FontSpec* font = GetFont(name, kNameSize, 0);
    const int clipTop = std::max(1, y), clipBottom = std::min(h - 1, y + kRowHeight);
    image.SetClip(1, clipTop, w - 13, std::max(0, clipBottom - clipTop));
    image.Text(5, y + (kRowHeight - platform::Image::TextHeight(name, font)) / 2, name, font, 0x000000);
  }
  image.ClearClip();
}

std::optional<int> FontNameList::IndexAt(int y) const {
  const int64_t index = (int64_t{y} - offset_) / kRowHeight;
  if (y < 0 || index >= fonts_.Count()) return std::nullopt;
  return static_cast<int>(index);
}

// Only the top is bounded here. Scrolling past the end is pulled back at the next Paint.
void FontNameList::Wheel(int notches) { offset_ = std::min(0, offset_ + kWheelStep * notches); }

void FontNameList::DragThumb(int y, int height) {
  const int total = Total();
  if (total <= 0 || height <= 4) return;
  int64_t thumb = 2 - int64_t{offset_} * (height - 4) / total;
  thumb += y - dragStartY_;
  dragStartY_ = y;
  offset_ = static_cast<int>(std::clamp<int64_t>((2 - thumb) * total / (height - 4), INT32_MIN, 0));
}

bool FontNameList::EndThumbDrag() {
  const bool was = dragging_;
  dragging_ = false;
  return was;
}

}  // namespace tablyx
