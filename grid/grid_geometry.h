#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tablyx {

class Sheet;
struct PictureAnchor;

// One visible row or column: its number and where it starts and ends,
// relative to the top-left of the cell area.
struct Span {
  int32_t index = 0;
  int start = 0;
  int end = 0;
  int Size() const { return end - start; }
};

// The visible part of a block in canvas pixels, with the edges that are on
// screen (an edge scrolled out of view is not drawn).
struct FrameRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool left = false, top = false, right = false, bottom = false;
};

// A header boundary under the mouse: the row (or the column after the
// boundary) and the boundary's canvas position.
struct Boundary {
  int32_t index = 0;
  int position = 0;
};

// Which row and column lie at which pixel for one scroll position and canvas
// size. It is the only code that adds up row heights and column widths, so
// painting and hit-testing cannot disagree. Built once per scroll position;
// every look-up is clamped into the canvas so no pixel position can index
// outside the maps.
class GridGeometry {
 public:
  void Build(const Sheet& sheet, int canvasWidth, int canvasHeight);

  int CanvasWidth() const { return canvasWidth_; }
  int CanvasHeight() const { return canvasHeight_; }
  int DigitsWidth() const { return digitsWidth_; }
  int HeaderWidth() const { return digitsWidth_ + 10; }
  int32_t TopRow() const { return topRow_; }
  int32_t LeftColumn() const { return leftColumn_; }
  int VisibleRowCount() const { return static_cast<int>(rowSpans_.size()) - 1; }
  int VisibleColumnCount() const { return static_cast<int>(columnSpans_.size()) - 1; }
  const std::vector<Span>& RowSpans() const { return rowSpans_; }
  const std::vector<Span>& ColumnSpans() const { return columnSpans_; }
  // The size of the cell area image (never negative).
  int CellAreaWidth() const;
  int CellAreaHeight() const;

  int32_t RowAt(int y) const;
  int32_t ColumnAt(int x) const;
  bool InCellArea(int x, int y) const { return x > HeaderWidth() && y > 18; }
  // The span of a row or column among the built ones, or none.
  const Span* FindRowSpan(int32_t row) const;
  const Span* FindColumnSpan(int32_t column) const;

  std::optional<FrameRect> Frame(int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow) const;

  // A picture corner relative to the cell area, also for cells out of view.
  int AnchorX(const PictureAnchor& anchor, const Sheet& sheet) const;
  int AnchorY(const PictureAnchor& anchor, const Sheet& sheet) const;
  // A picture corner in canvas pixels, known only while its row and column
  // lie among the built spans.
  std::optional<int> CanvasAnchorX(const PictureAnchor& anchor) const;
  std::optional<int> CanvasAnchorY(const PictureAnchor& anchor) const;

  // Row or column boundaries within 2 pixels of a header position.
  std::optional<Boundary> RowBoundaryNear(int y) const;
  std::optional<Boundary> ColumnBoundaryNear(int x) const;

  // The left column or top row that brings a column or row, moved to from
  // the left or from above, fully into view (whole columns or rows from
  // the first one on).
  int32_t LeftColumnShowing(int32_t column) const;
  int32_t TopRowShowing(int32_t row) const;

 private:
  void BuildRows(const Sheet& sheet);
  void BuildColumns(const Sheet& sheet);

  int canvasWidth_ = 0, canvasHeight_ = 0;
  int32_t topRow_ = 1, leftColumn_ = 0;
  int digitsWidth_ = 30;
  std::vector<int32_t> rowAtY_, columnAtX_;
  std::vector<Span> rowSpans_, columnSpans_;
};

// round(7 x log10(row)), from the row number as a single-precision value,
// rounded half to even.
int DigitsWidthOf(int32_t row);

}  // namespace tablyx
