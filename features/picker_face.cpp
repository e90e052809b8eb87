/*
 * Draws and wires the closed face both pickers share: its text and arrow, the hover frame, and the
 * click that toggles the popup. PaintPickerFace fills the whole surface, so it also wipes the
 * hover frame until the pointer moves again.
 */
#include "features/picker_face.h"

#include <utility>

#include "features/picker_popup.h"

#include "model/cell_style.h"
#include "platform/canvas.h"
#include "platform/image.h"

namespace tablyx {

void DrawOutline(platform::Image& image, platform::Colour colour) {
  const int right = image.Width() - 1, bottom = image.Height() - 1;
  image.ClearClip();
  image.Line(0, 0, right, 0, colour);
  image.Line(0, bottom, right, bottom, colour);
  image.Line(0, 0, 0, bottom, colour);
  image.Line(right, 0, right, bottom, colour);
}

void PaintPickerFace(platform::Canvas& canvas, std::string_view text) {
  platform::Image& image = canvas.Surface();
  const int w = image.Width(), h = image.Height();
  image.ClearClip();
  image.Box(0, 0, w, h, kPickerWhite);
  const FontSpec* font = DefaultFont();
  // Text is clipped 20 pixels short of the right edge, which keeps long names off the arrow.
  image.SetClip(1, 1, w - 20, 18);
  image.Text(1, (h - platform::Image::TextHeight(text, font)) / 2, text, font, 0x000000);
  image.ClearClip();
  // Two 5-pixel diagonals meet at (w-10, 12) to form the down arrow.
  image.Line(w - 15, 7, w - 10, 12, kPickerArrow);
  image.Line(w - 5, 7, w - 10, 12, kPickerArrow);
  canvas.Update();
}

void ShowPickerHover(platform::Canvas& canvas, bool hovered) {
  DrawOutline(canvas.Surface(), hovered ? kPickerHover : kPickerWhite);
  canvas.Update();
}

void BindPickerFace(platform::Canvas& canvas, PickerPopup& popup, std::function<void()> open) {
  canvas.onMouseMove = [&canvas](int, int) { ShowPickerHover(canvas, true); };
  canvas.onMouseLeave = [&canvas] { ShowPickerHover(canvas, false); };
  canvas.onMouseDown = [&popup, open = std::move(open)](platform::MouseButton button, int, int) {
    // SwallowsClick is asked first, so the closing click is used up before IsOpen decides
    // anything.
    if (button != platform::MouseButton::Left || popup.SwallowsClick()) return;
    if (popup.IsOpen()) return popup.Close();
    open();
  };
}

}  // namespace tablyx
