#pragma once

namespace tablyx::platform {
class Image;
}

namespace tablyx {

class GridGeometry;
class Range;
class Sheet;

// The overlays drawn straight onto the canvas over the cell layer: the
// selection (left out while a picture is selected) with the in-cell editor,
// then the copy marquee, then the filter block. Each is cut at the view edges.
void PaintFrames(platform::Image& canvas, const Sheet& sheet, const GridGeometry& geometry, const Range* copySource,
                 const Range* filterBlock, bool editing);

}  // namespace tablyx
