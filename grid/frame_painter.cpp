/*
 * Draws the selection, the copy marquee and the filter block straight onto the canvas, each from a
 * FrameRect that the geometry computes. A block wholly scrolled out of view gives no frame and
 * draws nothing. An edge flagged off in the FrameRect is skipped, so a block that runs past the
 * view shows only its on-screen sides. While editing, the editor's white box goes under the
 * selection bands and the edit text over them.
 */
#include "grid/frame_painter.h"

#include <algorithm>

#include "grid/cell_text.h"
#include "grid/grid_geometry.h"
#include "grid/grid_metrics.h"
#include "model/range.h"
#include "model/sheet.h"
#include "platform/image.h"

namespace tablyx {
namespace {

std::optional<FrameRect> FrameOf(const GridGeometry& geometry, const Range& range) {
  return geometry.Frame(range.GetFirstColumn(), range.GetFirstRow(), range.GetLastColumn(), range.GetLastRow());
}

// Two-pixel bands on the visible edges and a square at the corner where
// the frame can be grabbed.
void SelectionStyle(platform::Image& canvas, const FrameRect& f, platform::Colour colour) {
  // Each band covers the pixel line just outside the box and the first one inside it.
  if (f.left) canvas.Box(f.x - 1, f.y - 1, 2, f.h + 2, colour);
  if (f.top) canvas.Box(f.x - 1, f.y - 1, f.w + 2, 2, colour);
  if (f.bottom) canvas.Box(f.x - 1, f.y + f.h, f.w + 2, 2, colour);
  if (f.right) canvas.Box(f.x + f.w, f.y - 1, 2, f.h + 2, colour);
  // A 4 by 4 square over the meeting point of the right and bottom bands, drawn only when both
  // edges are on screen.
  if (f.right && f.bottom) canvas.Box(f.x + f.w - 1, f.y + f.h - 1, 4, 4, colour);
}

// Calls draw(x1, y1, x2, y2) for each visible edge as a one-pixel line.
template <class Draw>
void ForEachEdge(const FrameRect& f, Draw draw) {
  // The edges lie one pixel outside the box.
  const int left = f.x - 1, top = f.y - 1, right = f.x + f.w, bottom = f.y + f.h;
  if (f.top) draw(left, top, right, top);
  if (f.bottom) draw(left, bottom, right, bottom);
  if (f.left) draw(left, top, left, bottom);
  if (f.right) draw(right, top, right, bottom);
}

void MarqueeStyle(platform::Image& canvas, const FrameRect& f, platform::Colour colour) {
  ForEachEdge(f, [&](int x1, int y1, int x2, int y2) {
    // A white line is drawn first, then dashes every 6 pixels, each up to 3 pixels long and cut at
    // the edge's end; a length of 10 gives dashes at 0 to 2 and 6 to 8.
    canvas.Line(x1, y1, x2, y2, 0xffffff);
    const int length = std::max(x2 - x1, y2 - y1);
    // Edges are only horizontal or vertical, so one step is 1 along the edge and the other is 0.
    const int stepX = x2 > x1, stepY = y2 > y1;
    for (int i = 0; i <= length; i += 6) {
      const int end = std::min(i + 2, length);
      canvas.Line(x1 + stepX * i, y1 + stepY * i, x1 + stepX * end, y1 + stepY * end, colour);
    }
  });
}

void FilterStyle(platform::Image& canvas, const FrameRect& f, platform::Colour colour) {
  ForEachEdge(f, [&](int x1, int y1, int x2, int y2) { canvas.Line(x1, y1, x2, y2, colour); });
}

// The white box of the active cell with the edit text over it; the text is
// not cut, so a long entry runs on over the neighbours.
void EditorBox(platform::Image& canvas, const Sheet& sheet, const FrameRect& f) {
  const Range& selection = sheet.GetSelection();
  const int32_t column = selection.GetFirstColumn(), row = selection.GetFirstRow();
  // The box takes the active cell's own size, not the frame's, so a selection of several cells
  // shows one cell-sized box at the frame's top-left.
  const int width = sheet.FindColumnWidth(column), height = sheet.GetRowHeight(row);
  canvas.Box(f.x, f.y, width, height, kEditorBackground);
}

void EditorText(platform::Image& canvas, const Sheet& sheet, const FrameRect& f) {
  const Range& selection = sheet.GetSelection();
  const int32_t column = selection.GetFirstColumn(), row = selection.GetFirstRow();
  // With no cell at the active position, the default style is used; isNumber false keeps the edit
  // text left-aligned with its points unchanged.
  const Cell* active = sheet.FindCell(column, row);
  const CellStyle& style = active ? active->GetStyle() : DefaultStyle();
  DrawCellText(canvas, f.x + 1, f.y, sheet.GetEditText(), sheet.FindColumnWidth(column) - 1, sheet.GetRowHeight(row),
               style, false);
}

}  // namespace

void PaintFrames(platform::Image& canvas, const Sheet& sheet, const GridGeometry& geometry, const Range* copySource,
                 const Range* filterBlock, bool editing) {
  // No clip is left from the cell layer, which lets the editor text run over neighbouring cells.
  canvas.ClearClip();
  if (!sheet.GetSelectedPicture()) {
    if (auto frame = FrameOf(geometry, sheet.GetSelection())) {
      // The box goes first so that the bands and then the text land on top of it.
      if (editing) EditorBox(canvas, sheet, *frame);
      SelectionStyle(canvas, *frame, kSelectionColour);
      if (editing) EditorText(canvas, sheet, *frame);
    }
  }
  if (copySource) {
    if (auto frame = FrameOf(geometry, *copySource)) MarqueeStyle(canvas, *frame, kMarqueeColour);
  }
  if (filterBlock) {
    if (auto frame = FrameOf(geometry, *filterBlock)) FilterStyle(canvas, *frame, kFilterFrameColour);
  }
}

}  // namespace tablyx
