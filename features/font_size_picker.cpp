/*
 * Implements the fixed font-size list and the picker that opens it. The list is painted and
 * hit-tested purely from the row height and the size table. The picker opens the popup just under
 * its face and repaints on every pointer move. A left release over a size closes the popup,
 * reports the size and shows it.
 */
#include "features/font_size_picker.h"

#include <string>

#include "features/picker_face.h"
#include "model/cell_style.h"
#include "platform/canvas.h"
#include "platform/image.h"

namespace tablyx {

void FontSizeList::Paint(platform::Image& image, int pointerX, int pointerY) {
  const int w = image.Width(), h = image.Height();
  image.ClearClip();
  DrawOutline(image, kPickerHover);
  image.Box(1, 1, w - 2, h - 2, kPickerWhite);
  const FontSpec* font = GetFont("Arial", 10, 0);
  // Row i starts at y = 20i. The loop stops at the window's bottom or after the fifteenth size,
  // whichever comes first.
  for (int y = 0; y <= h && y / kRowHeight < kFontSizeCount; y += kRowHeight) {
    // The hovered row is the one whose top lies strictly within the 20 pixels above the pointer.
    // The 12 right-hand pixels never hover.
    if (pointerX < w - 12 && pointerY - kRowHeight < y && y < pointerY)
      image.Box(2, y + 2, w - 4, 16, kPickerHover);
    image.Text(5, y + 2, std::to_string(kFontSizes[y / kRowHeight]), font, 0x000000);
  }
}

std::optional<int> FontSizeList::SizeAt(int y, int height) {
  if (y < 1 || y >= height - 1) return std::nullopt;
  // A click at y 45 gives index 2, which is size 10.
  const int index = y / kRowHeight;
  if (index >= kFontSizeCount) return std::nullopt;
  return kFontSizes[index];
}

FontSizePicker::FontSizePicker(platform::Canvas& canvas, platform::Window& window, std::function<void(int)> onChosen)
    : canvas_(canvas), window_(window), onChosen_(std::move(onChosen)) {
  BindPickerFace(canvas_, popup_, [this] { Open(); });
  SetFontSize(DefaultFont()->size);
}

void FontSizePicker::SetFontSize(int size) {
  size_ = size;
  PaintPickerFace(canvas_, std::to_string(size));
}

void FontSizePicker::Open() {
  // The list's top row overlaps the face's bottom pixel.
  platform::Canvas& list = popup_.Open(window_, canvas_.X(), canvas_.Y() + canvas_.Height() - 1,
                                       FontSizeList::kWidth, FontSizeList::kHeight);
  pointerX_ = pointerY_ = -1;
  PaintList();
  list.onMouseMove = [this](int x, int y) {
    pointerX_ = x, pointerY_ = y;
    PaintList();
  };
  list.onMouseDown = [this](platform::MouseButton button, int, int) {
    if (button == platform::MouseButton::Left) popup_.Pressed();
  };
  list.onMouseUp = [this](platform::MouseButton button, int, int y) {
    if (button != platform::MouseButton::Left || !popup_.TakeClick()) return;
    const std::optional<int> size = FontSizeList::SizeAt(y, popup_.GetCanvas()->Height());
    if (!size) return;
    popup_.Close();
    if (onChosen_) onChosen_(*size);
    SetFontSize(*size);
  };
  list.SetFocus();
}

void FontSizePicker::PaintList() {
  platform::Canvas* list = popup_.GetCanvas();
  if (!list) return;
  FontSizeList::Paint(list->Surface(), pointerX_, pointerY_);
  list->Update();
}

}  // namespace tablyx
