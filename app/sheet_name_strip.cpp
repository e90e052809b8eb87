/*
 * Draws a workbook's sheet names as tabs from left to right onto a canvas. It draws only when
 * Redraw is called; SetBounds only moves the canvas.
 */
#include "app/sheet_name_strip.h"

#include "model/cell_style.h"
#include "model/workbook.h"
#include "platform/image.h"

namespace tablyx {

namespace {

constexpr platform::Colour kLine = 0xa0a0a0;
constexpr platform::Colour kInactive = 0xeeeeee;
constexpr int kPadding = 8;

}  // namespace

SheetNameStrip::SheetNameStrip(platform::Window& window, int x, int y, int width, int height)
    : canvas_(window, x, y, width, height) {}

void SheetNameStrip::SetBounds(int x, int y, int width, int height) {
  canvas_.SetGeometry(x, y, width, height);
}

void SheetNameStrip::Redraw(const Workbook& workbook) {
  platform::Image& image = canvas_.Surface();
  const FontSpec* font = GetFont("Arial", 10, 0);
  image.Box(0, 0, image.Width(), image.Height(), kInactive);
  image.Line(0, 0, image.Width(), 0, kLine);
  int x = 0;
  // Each tab is as wide as its name plus 8 pixels on each side. For example, a name 40 pixels wide
  // makes a 56-pixel tab whose line is at x + 56, and the next tab starts at x + 57. No new tab
  // starts once x reaches the right edge.
  for (int i = 0; i < workbook.GetSheetCount() && x < image.Width(); ++i) {
    const Sheet& sheet = workbook.GetSheet(i);
    const int width = platform::Image::TextWidth(sheet.GetName(), font) + 2 * kPadding;
    const bool active = &sheet == &workbook.GetActiveSheet();
    image.Box(x, 0, width, image.Height(), active ? 0xffffff : kInactive);
    image.Line(x + width, 0, x + width, image.Height(), kLine);
    image.Text(x + kPadding, 3, sheet.GetName(), font, 0x000000);
    x += width + 1;
  }
  canvas_.Update();
}

}  // namespace tablyx
