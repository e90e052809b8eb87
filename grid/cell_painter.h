#pragma once

namespace tablyx::platform {
class Image;
}

namespace tablyx {

class Cell;
class GridGeometry;
class Sheet;
struct Span;

// The cell area: background, grid lines, then each existing cell's fill,
// text and border lines. Only rows and columns on screen are visited, and
// the model is only read (values are never computed here).
void PaintCellArea(platform::Image& image, const Sheet& sheet, const GridGeometry& geometry);

// One cell redrawn in place after its value changed: fill and text, cut at
// its box; border lines stay as they are. A missing cell draws as empty.
void PaintOneCell(platform::Image& image, const Cell* cell, const Span& column, const Span& row);

}  // namespace tablyx
