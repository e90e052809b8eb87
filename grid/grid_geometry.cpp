/*
 * Builds, for one scroll position and canvas size, a pixel-to-row and a pixel-to-column map plus
 * Spans for the rows and columns on screen and one more past the edge, then answers every position
 * question from them. Build must run before any look-up: Frame, the anchors, the boundaries and
 * the scroll helpers read the spans, while RowAt and ColumnAt read the maps. Sums run in int64_t
 * and stored positions are clamped to plus or minus INT_MAX / 4. The row header width depends on
 * the largest row number shown, so rows are built before columns.
 */
#include "grid/grid_geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "grid/grid_metrics.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

// Sizes far beyond any screen are cut here so that sums of them stay in int.
constexpr int64_t kFar = INT_MAX / 4;

int Clamp(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kFar, kFar)); }

template <class T>
T Nearest(const std::vector<T>& map, int position, T fallback) {
  // An empty map, from a zero canvas, gives the top row or left column; positions beyond either
  // end take the first or last pixel's entry.
  if (map.empty()) return fallback;
  return map[static_cast<size_t>(std::clamp(position, 0, static_cast<int>(map.size()) - 1))];
}

const Span* FindSpan(const std::vector<Span>& spans, int32_t index) {
  // Spans hold consecutive indices, so the look-up is an offset: with the first span at index 5,
  // index 8 is spans[3].
  if (spans.empty() || index < spans.front().index) return nullptr;
  const int64_t j = int64_t{index} - spans.front().index;
  return j < static_cast<int64_t>(spans.size()) ? &spans[static_cast<size_t>(j)] : nullptr;
}

}  // namespace

int DigitsWidthOf(int32_t row) {
  // For row 1000 the logarithm is 3, which gives a width of 21.
  const float logarithm = std::log10(static_cast<float>(row));
  return static_cast<int>(std::nearbyint(7.0f * logarithm));
}

void GridGeometry::Build(const Sheet& sheet, int canvasWidth, int canvasHeight) {
  canvasWidth_ = std::max(canvasWidth, 0);
  canvasHeight_ = std::max(canvasHeight, 0);
  topRow_ = std::max(sheet.GetTopRow(), 1);
  leftColumn_ = std::max(sheet.GetLeftColumn(), 0);
  BuildRows(sheet);
  BuildColumns(sheet);
}

void GridGeometry::BuildRows(const Sheet& sheet) {
  // Pixels in the column header band keep the top row, because the loop below only fills from the
  // header's height on.
  rowAtY_.assign(static_cast<size_t>(canvasHeight_), topRow_);
  rowSpans_.clear();
  digitsWidth_ = kMinDigitsWidth;
  int64_t y = kColumnHeaderHeight;
  int32_t row = topRow_;
  while (true) {
    const int64_t height = sheet.GetRowHeight(row);
    digitsWidth_ = std::max(digitsWidth_, DigitsWidthOf(row));
    // The map is in canvas pixels, while the spans below are relative to the top of the cell area.
    for (int64_t line = std::max<int64_t>(y, 0); line < std::min<int64_t>(y + height, canvasHeight_); ++line)
      rowAtY_[static_cast<size_t>(line)] = row;
    rowSpans_.push_back({row, Clamp(y - kColumnHeaderHeight), Clamp(y + height - kColumnHeaderHeight)});
    // Stops after the first row that reaches past the canvas bottom, so a partly shown row is
    // included; at INT32_MAX it stops so that the row number cannot overflow.
    if (y + height > canvasHeight_ || row == INT32_MAX) break;
    y += height;
    ++row;
  }
  // One record more than the rows processed: the row just below the view.
  const int64_t last = rowSpans_.back().end;
  const int32_t next = row == INT32_MAX ? row : row + 1;
  // At INT32_MAX the extra record repeats that last row's number.
  rowSpans_.push_back({next, Clamp(last), Clamp(last + sheet.GetRowHeight(next))});
}

void GridGeometry::BuildColumns(const Sheet& sheet) {
  columnAtX_.assign(static_cast<size_t>(canvasWidth_), leftColumn_);
  columnSpans_.clear();
  // Reads digitsWidth_, which BuildRows has just set.
  const int64_t headerWidth = HeaderWidth();
  int64_t x = headerWidth;
  int32_t column = leftColumn_;
  while (true) {
    const int64_t width = sheet.FindColumnWidth(column);
    for (int64_t pixel = x; pixel < std::min<int64_t>(x + width, canvasWidth_); ++pixel)
      columnAtX_[static_cast<size_t>(pixel)] = column;
    columnSpans_.push_back({column, Clamp(x - headerWidth), Clamp(x + width - headerWidth)});
    if (x + width > canvasWidth_ || column == INT32_MAX) break;
    x += width;
    ++column;
  }
  const int64_t last = columnSpans_.back().end;
  const int32_t next = column == INT32_MAX ? column : column + 1;
  columnSpans_.push_back({next, Clamp(last), Clamp(last + sheet.FindColumnWidth(next))});
}

int GridGeometry::CellAreaWidth() const { return std::max(canvasWidth_ - HeaderWidth() - 1, 0); }
int GridGeometry::CellAreaHeight() const { return std::max(canvasHeight_ - kCellAreaTop, 0); }

int32_t GridGeometry::RowAt(int y) const { return Nearest(rowAtY_, y, topRow_); }
int32_t GridGeometry::ColumnAt(int x) const { return Nearest(columnAtX_, x, leftColumn_); }

const Span* GridGeometry::FindRowSpan(int32_t row) const { return FindSpan(rowSpans_, row); }
const Span* GridGeometry::FindColumnSpan(int32_t column) const { return FindSpan(columnSpans_, column); }

std::optional<FrameRect> GridGeometry::Frame(int32_t firstColumn, int32_t firstRow, int32_t lastColumn,
                                             int32_t lastRow) const {
  // Reversed ranges are put in order first.
  if (firstColumn > lastColumn) std::swap(firstColumn, lastColumn);
  if (firstRow > lastRow) std::swap(firstRow, lastRow);
  const int64_t left = leftColumn_, top = topRow_;
  // The counts leave out the extra record past the edge.
  const int64_t n = VisibleColumnCount(), m = VisibleRowCount();
  if (firstColumn > left + n - 1 || firstRow > top + m - 1 || lastColumn < left || lastRow < top) return std::nullopt;
  const int headerWidth = HeaderWidth();
  FrameRect frame;
  frame.left = firstColumn >= left;
  // A first column scrolled off to the left starts the frame at the header's edge, with its left
  // side not drawn.
  frame.x = frame.left ? headerWidth + FindColumnSpan(firstColumn)->start : headerWidth;
  frame.top = firstRow >= top;
  frame.y = frame.top ? kColumnHeaderHeight + FindRowSpan(firstRow)->start : kColumnHeaderHeight;
  // With left 0 and n 5, columns 0 to 4 are built; a last column of 3 draws its right edge, while
  // 4 lets the width run to the canvas width.
  frame.right = lastColumn < left + n - 1;
  frame.w = frame.right ? headerWidth + FindColumnSpan(lastColumn)->end - frame.x : canvasWidth_;
  // The bottom edge is drawn when the last row lies below top + m, with the frame ending at that
  // row's span end.
  frame.bottom = lastRow - top < m;
  frame.h = frame.bottom ? kColumnHeaderHeight + FindRowSpan(lastRow)->end - frame.y : canvasHeight_;
  return frame;
}

int GridGeometry::AnchorX(const PictureAnchor& anchor, const Sheet& sheet) const {
  // Without a cell the anchor counts from column 0 and row 1.
  const int32_t column = anchor.cell ? anchor.cell->GetColumn() : 0;
  int64_t x;
  if (const Span* span = FindColumnSpan(column)) {
    x = span->start;
  } else if (column < leftColumn_) {
    // To the left of the view, the widths are subtracted going back; the loop ends at -kFar, so a
    // far-off column costs a bounded number of steps.
    x = 0;
    for (int32_t c = column; c < leftColumn_ && x > -kFar; ++c) x -= sheet.FindColumnWidth(c);
  } else {
    // Past the built spans, the sum starts at the extra span's end and adds the columns between,
    // up to kFar.
    x = columnSpans_.back().end;
    for (int32_t c = columnSpans_.back().index + 1; c < column && x < kFar; ++c) x += sheet.FindColumnWidth(c);
  }
  return Clamp(x + anchor.dx);
}

int GridGeometry::AnchorY(const PictureAnchor& anchor, const Sheet& sheet) const {
  const int32_t row = anchor.cell ? anchor.cell->GetRow() : 1;
  int64_t y;
  if (const Span* span = FindRowSpan(row)) {
    y = span->start;
  } else if (row < topRow_) {
    y = 0;
    for (int32_t r = row; r < topRow_ && y > -kFar; ++r) y -= sheet.GetRowHeight(r);
  } else {
    y = rowSpans_.back().end;
    for (int32_t r = rowSpans_.back().index + 1; r < row && y < kFar; ++r) y += sheet.GetRowHeight(r);
  }
  return Clamp(y + anchor.dy);
}

std::optional<int> GridGeometry::CanvasAnchorX(const PictureAnchor& anchor) const {
  const Span* span = FindColumnSpan(anchor.cell ? anchor.cell->GetColumn() : 0);
  // Empty when the column is not among the built spans, the extra one past the edge included.
  if (!span) return std::nullopt;
  return Clamp(int64_t{span->start} + HeaderWidth() + anchor.dx);
}

std::optional<int> GridGeometry::CanvasAnchorY(const PictureAnchor& anchor) const {
  const Span* span = FindRowSpan(anchor.cell ? anchor.cell->GetRow() : 1);
  if (!span) return std::nullopt;
  return Clamp(int64_t{span->start} + kColumnHeaderHeight + anchor.dy);
}

std::optional<Boundary> GridGeometry::RowBoundaryNear(int y) const {
  for (const Span& span : rowSpans_) {
    const int boundary = kColumnHeaderHeight + span.end;
    // Returns the first boundary within 2 pixels: a boundary at 120 matches y from 118 to 122. The
    // index is the row above the boundary.
    if (std::abs(int64_t{boundary} - y) <= 2) return Boundary{span.index, boundary};
    // Spans past the canvas bottom are not searched.
    if (boundary > canvasHeight_) break;
  }
  return std::nullopt;
}

std::optional<Boundary> GridGeometry::ColumnBoundaryNear(int x) const {
  for (const Span& span : columnSpans_) {
    const int boundary = HeaderWidth() + span.end;
    // The index is the column after the boundary, unlike rows, which give the row above it.
    if (std::abs(int64_t{boundary} - x) <= 2) return Boundary{span.index + 1, boundary};
    if (boundary > canvasWidth_) break;
  }
  return std::nullopt;
}

int32_t GridGeometry::LeftColumnShowing(int32_t column) const {
  // A column left of the view simply becomes the left column.
  if (column < leftColumn_) return column;
  const Span* span = FindColumnSpan(column);
  if (!span) return column;
  // Excess is how far the column's right edge lies beyond the cell area; whole leading columns are
  // dropped until none is left. With widths 50, 60 and 70 and an area 150 wide, the third column
  // ends at 180, excess 30; dropping the first leaves -20, so the left column moves on by one.
  int64_t excess = int64_t{span->end} - (canvasWidth_ - HeaderWidth());
  int32_t left = leftColumn_;
  for (size_t j = 0; excess > 0 && j < columnSpans_.size() && left < column; ++j, ++left) excess -= columnSpans_[j].Size();
  return left;
}

int32_t GridGeometry::TopRowShowing(int32_t row) const {
  // The same rule for rows, measured against the height below the column header.
  if (row < topRow_) return row;
  const Span* span = FindRowSpan(row);
  if (!span) return row;
  int64_t excess = int64_t{span->end} - (canvasHeight_ - kColumnHeaderHeight);
  int32_t top = topRow_;
  for (size_t j = 0; excess > 0 && j < rowSpans_.size() && top < row; ++j, ++top) excess -= rowSpans_[j].Size();
  return top;
}

}  // namespace tablyx
