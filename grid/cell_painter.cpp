/*
 * Paints the cell-area image from the sheet, using a GridGeometry built for the current scroll
 * position. PaintCellArea whitens the whole image and draws the grid lines, then walks the rows on
 * screen. Rows inside the auto filter's header-to-last-row range go through PaintFilteredRow;
 * other rows paint each existing cell's fill, text and borders. FillAndText sets a clip to the
 * cell's box and clears it again, so each path leaves the image unclipped for the next step.
 * PaintOneCell reuses the fill-and-text step without assuming a white background.
 */
#include "grid/cell_painter.h"

#include "grid/cell_text.h"
#include "grid/filter_arrow.h"
#include "grid/grid_geometry.h"
#include "grid/grid_metrics.h"
#include "grid/line_styles.h"
#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "platform/image.h"

namespace tablyx {
namespace {

// Only a cell with a stored value that reports itself as a number counts; a cell with no stored
// value is aligned as text.
bool IsNumber(const Cell& cell) {
  const ValuePtr& value = cell.GetStoredValue();
  return value && value->IsNumber();
}

// Fill and text, cut at the cell's box. On a freshly whitened area a white
// fill changes nothing and is left out.
void FillAndText(platform::Image& image, const Cell* cell, int x, int y, int w, int h, bool onWhite) {
  // PaintOneCell may pass no cell; the default style still gives its box a fill.
  const CellStyle& style = cell ? cell->GetStyle() : DefaultStyle();
  image.SetClip(x, y, w, h);
  // The fill stops one pixel short on the right and bottom, where GridLines draws at span end - 1,
  // so the grid line stays visible.
  if (!onWhite || style.fill != kCellBackground) image.Box(x, y, w - 1, h - 1, style.fill);
  if (cell) {
    const std::string_view text = cell->GetDisplayText();
    if (!text.empty()) DrawCellText(image, x, y, text, w - 1, h - 1, style, IsNumber(*cell));
  }
  // Cleared so the border lines and later cells are not cut at this box.
  image.ClearClip();
}

// Drawn after the fill so that no neighbour's background hides them.
void BorderLines(platform::Image& image, const Cell& cell, int x, int y, int w, int h) {
  // The lines start at x - 1 and y - 1, the neighbours' grid lines, and end on this cell's own
  // grid lines, so each border covers the shared grid line.
  const int right = x + w - 1, bottom = y + h - 1;
  DrawStyledLine(image, x - 1, bottom, right, bottom, cell.FindBorder(Edge::Bottom));
  DrawStyledLine(image, x - 1, y - 1, right, y - 1, cell.FindBorder(Edge::Top));
  DrawStyledLine(image, x - 1, y - 1, x - 1, bottom, cell.FindBorder(Edge::Left));
  DrawStyledLine(image, right, y - 1, right, bottom, cell.FindBorder(Edge::Right));
}

void GridLines(platform::Image& image, const GridGeometry& geometry) {
  const int width = image.Width(), height = image.Height();
  // The span past the view's edge gets a line too; each line runs across the whole image.
  for (const Span& column : geometry.ColumnSpans()) image.Line(column.end - 1, 0, column.end - 1, height, kGridLine);
  for (const Span& row : geometry.RowSpans()) image.Line(0, row.end - 1, width, row.end - 1, kGridLine);
}

void PaintCell(platform::Image& image, const Cell& cell, const Span& column, const Span& row) {
  FillAndText(image, &cell, column.start, row.start, column.Size(), row.Size(), true);
  BorderLines(image, cell, column.start, row.start, column.Size(), row.Size());
}

// A row that crosses the filter's block: inside it each position shows the
// cell of the stored row the view puts there, or a grey box for a hidden row;
// nothing is created while painting.
void PaintFilteredRow(platform::Image& image, const Sheet& sheet, const AutoFilter& filter, const Span& rowSpan,
                      const GridGeometry& geometry) {
  // The stored row may be missing; then only filter positions can draw anything.
  const Row* row = sheet.FindRow(rowSpan.index);
  for (const Span& columnSpan : geometry.ColumnSpans()) {
    // Columns outside the filter's block show the stored row's own cell, as an ordinary row would.
    if (!filter.Contains(rowSpan.index, columnSpan.index)) {
      if (const Cell* cell = row ? row->FindCell(columnSpan.index) : nullptr) PaintCell(image, *cell, columnSpan, rowSpan);
      continue;
    }
    // No stored row behind this view position means a hidden row, so a grey box is drawn instead
    // of a cell.
    if (!filter.GetStoredRow(rowSpan.index, columnSpan.index)) {
      image.Box(columnSpan.start, rowSpan.start, columnSpan.Size(), rowSpan.Size(), kFilteredOutCell);
      continue;
    }
    // The cell comes from the filter's view, not from the sheet row at this index.
    if (const Cell* cell = filter.FindViewCell(rowSpan.index, columnSpan.index))
      PaintCell(image, *cell, columnSpan, rowSpan);
    if (filter.IsHeaderCell(rowSpan.index, columnSpan.index)) {
      // The arrow is clipped to the cell, so a narrow column cuts it off.
      image.SetClip(columnSpan.start, rowSpan.start, columnSpan.Size(), rowSpan.Size());
      image.DrawImage(FilterArrowImage(), columnSpan.end - kFilterArrowFromRight, rowSpan.start + kFilterArrowTop);
      image.ClearClip();
    }
  }
}

}  // namespace

void PaintCellArea(platform::Image& image, const Sheet& sheet, const GridGeometry& geometry) {
  image.ClearClip();
  // This whitening is what lets PaintCell pass onWhite and skip white fills.
  image.Box(0, 0, image.Width(), image.Height(), kCellBackground);
  GridLines(image, geometry);
  const AutoFilter* filter = sheet.GetAutoFilter();
  for (const Span& rowSpan : geometry.RowSpans()) {
    // The header row through the last row, both included, take the filter path even when they are
    // blank.
    if (filter && rowSpan.index >= filter->GetHeaderRow() && rowSpan.index <= filter->GetLastRow()) {
      PaintFilteredRow(image, sheet, *filter, rowSpan, geometry);
      continue;
    }
    const Row* row = sheet.FindRow(rowSpan.index);
    // Missing or blank rows have nothing to draw over the white background and grid lines.
    if (!row || row->IsBlank()) continue;
    for (const Span& columnSpan : geometry.ColumnSpans()) {
      if (const Cell* cell = row->FindCell(columnSpan.index)) PaintCell(image, *cell, columnSpan, rowSpan);
    }
  }
}

void PaintOneCell(platform::Image& image, const Cell* cell, const Span& column, const Span& row) {
  // The image still holds the cell's previous contents, so the fill is drawn even when it is
  // white.
  FillAndText(image, cell, column.start, row.start, column.Size(), row.Size(), false);
}

}  // namespace tablyx
