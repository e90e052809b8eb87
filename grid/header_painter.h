#pragma once

namespace tablyx::platform {
class Image;
}

namespace tablyx {

class GridGeometry;

// The row-number column and the column-letter row, drawn from the geometry
// alone. The images are sized here: (digits width + 11) x canvas height and
// canvas width x 19.
void PaintRowHeader(platform::Image& image, const GridGeometry& geometry);
void PaintColumnHeader(platform::Image& image, const GridGeometry& geometry);

}  // namespace tablyx
