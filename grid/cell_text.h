#pragma once

#include <string_view>

namespace tablyx::platform {
class Image;
}

namespace tablyx {

struct CellStyle;

// Text inside a cell's box in the style's font, colour and alignment. A
// number's text shows its decimal point as a comma. Nothing is wrapped; the
// caller's clip cuts what does not fit.
void DrawCellText(platform::Image& image, int x, int y, std::string_view text, int w, int h, const CellStyle& style,
                  bool isNumber);

}  // namespace tablyx
