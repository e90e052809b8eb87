#pragma once

#include "model/cell_style.h"

namespace tablyx::platform {
class Image;
}

namespace tablyx {

// A border line from (x1, y1) to (x2, y2) in one of the six line styles, or
// the mixed mark (-2) that stands for edges whose lines differ.
void DrawStyledLine(platform::Image& image, int x1, int y1, int x2, int y2, const BorderLine& line);

}  // namespace tablyx
