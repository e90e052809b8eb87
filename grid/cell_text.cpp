#include "grid/cell_text.h"

#include <algorithm>
#include <string>

#include "model/cell_style.h"
#include "platform/image.h"

namespace tablyx {
namespace {

// The height depends on the font alone; measuring it costs as much as drawing.
int HeightOf(const FontSpec* font) {
  static const FontSpec* lastFont = nullptr;
  static int lastHeight = 0;
  if (font != lastFont) {
    lastHeight = platform::Image::TextHeight("X", font);
    lastFont = font;
  }
  return lastHeight;
}

}  // namespace

void DrawCellText(platform::Image& image, int x, int y, std::string_view text, int w, int h, const CellStyle& style,
                  bool isNumber) {
  std::string shown(text);
  if (isNumber) std::replace(shown.begin(), shown.end(), '.', ',');
  const FontSpec* font = style.font ? style.font : DefaultFont();
  const int textHeight = HeightOf(font);
  int left = x + 1, top = y + (h - textHeight) / 2;
  const bool leftAligned = style.horizontal == kLeft || (style.horizontal == kGeneral && !isNumber);
  const int textWidth = leftAligned ? 0 : platform::Image::TextWidth(shown, font);
  if (style.horizontal == kGeneral) {
    // General alignment follows the kind of content and ignores the vertical setting.
    if (isNumber) left = x + w - textWidth;
  } else {
    if (style.horizontal == kCentre) left = x + (w - textWidth) / 2;
    if (style.horizontal == kRight) left = x + w - textWidth;
    if (style.vertical == kTop) top = y;
    if (style.vertical == kBottom) top = y + h - textHeight;
  }
  image.Text(left, top, shown, font, style.textColour);
}

}  // namespace tablyx
