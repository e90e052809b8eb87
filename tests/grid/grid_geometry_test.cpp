/*
 * Tests GridGeometry, which turns a Sheet and a canvas size into a layout and then answers
 * pixel-to-cell lookups, spans, frames, picture anchors, resize boundaries and scroll targets.
 * Each test calls Build before any query, and a later Build replaces the layout, as the
 * header-width test shows by rebuilding at other heights.
 */
#include "grid/grid_geometry.h"

#include <gtest/gtest.h>

#include "model/picture.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

// The step from 30 to 31 falls between 22758 and 22759; the header-width test below relies on
// exactly this edge.
TEST(DigitsWidth, RoundsSevenTimesTheLogarithm) {
  EXPECT_EQ(DigitsWidthOf(1), 0);
  EXPECT_EQ(DigitsWidthOf(22758), 30);
  EXPECT_EQ(DigitsWidthOf(22759), 31);
  EXPECT_EQ(DigitsWidthOf(30000), 31);
}

// A canvas point and the cell it must map to; columns count from 0, rows from 1.
struct PixelCase {
  const char* what;
  int x, y;
  int32_t column, row;
};

// A new sheet on an 800 x 600 canvas: the row headers are 40 wide and the
// maps begin at the header line (y 18, x 40).
TEST(GridGeometry, PixelsOfANewSheet) {
  Sheet sheet;
  GridGeometry geometry;
  geometry.Build(sheet, 800, 600);
  EXPECT_EQ(geometry.HeaderWidth(), 40);
  // Default cells are 100 x 18, so A1 covers x 40 to 139 and y 18 to 35. Points in the headers or
  // off the canvas clamp to the nearest processed cell: column 7 and row 33 at the far end.
  const PixelCase cases[] = {
      {"first line of A1", 40, 18, 0, 1},   {"last line of A1", 139, 35, 0, 1},
      {"first line of B2", 140, 36, 1, 2},  {"headers map to the top-left", 0, 0, 0, 1},
      {"left of the canvas", -50, -9, 0, 1}, {"past the bottom-right", 5000, 9000, 7, 33},
      {"last pixel", 799, 599, 7, 33},
  };
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(geometry.ColumnAt(c.x), c.column);
    EXPECT_EQ(geometry.RowAt(c.y), c.row);
  }
  // Rows 1 to 33 are processed, 34 lies just below; the same for columns.
  EXPECT_EQ(geometry.VisibleRowCount(), 33);
  // RowSpans holds one span more than VisibleRowCount: the row just below the view.
  EXPECT_EQ(geometry.RowSpans().back().index, 34);
  EXPECT_EQ(geometry.VisibleColumnCount(), 8);
  // 759 is one less than 800 minus the 40-pixel header.
  EXPECT_EQ(geometry.CellAreaWidth(), 759);
  EXPECT_EQ(geometry.CellAreaHeight(), 581);
}

TEST(GridGeometry, HiddenRowsAndColumnsTakeNoPixels) {
  Sheet sheet;
  // Size 0 hides the row or column, yet FindRowSpan still finds a span for it, of size 0.
  sheet.GetRow(2).SetHeight(0);
  sheet.GetColumn(1).SetWidth(0);
  GridGeometry geometry;
  geometry.Build(sheet, 800, 600);
  EXPECT_EQ(geometry.RowAt(36), 3);
  EXPECT_EQ(geometry.ColumnAt(140), 2);
  ASSERT_NE(geometry.FindRowSpan(2), nullptr);
  EXPECT_EQ(geometry.FindRowSpan(2)->Size(), 0);
  // Span starts are measured from the cell area, not the canvas: C begins 100 after A's start, at
  // canvas x 140.
  EXPECT_EQ(geometry.FindColumnSpan(2)->start, 100);
}

TEST(GridGeometry, HeaderWidensForLongRowNumbers) {
  Sheet sheet;
  sheet.SetTopRow(30000);
  GridGeometry geometry;
  geometry.Build(sheet, 800, 600);
  EXPECT_EQ(geometry.HeaderWidth(), 41);
  // Header pixels clamp to column 0, and B now starts at 141 instead of 140.
  EXPECT_EQ(geometry.ColumnAt(41), 0);
  EXPECT_EQ(geometry.ColumnAt(40), 0);
  EXPECT_EQ(geometry.ColumnAt(141), 1);
  // Rows 22700 to 22758 leave it at 40, one row more widens it.
  sheet.SetTopRow(22700);
  // The height is chosen so the last processed row is 22758, then 22759, the two sides of the
  // DigitsWidthOf edge.
  geometry.Build(sheet, 800, 18 + 18 * 58);
  EXPECT_EQ(geometry.RowSpans()[geometry.VisibleRowCount() - 1].index, 22758);
  EXPECT_EQ(geometry.HeaderWidth(), 40);
  geometry.Build(sheet, 800, 18 + 18 * 59);
  EXPECT_EQ(geometry.RowSpans()[geometry.VisibleRowCount() - 1].index, 22759);
  EXPECT_EQ(geometry.HeaderWidth(), 41);
}

TEST(GridGeometry, ZeroSizeCanvasStillAnswers) {
  Sheet sheet;
  GridGeometry geometry;
  // Negative sizes are included; lookups still answer with the first cell and the area sizes stay
  // at 0.
  for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {30, 10}, {-5, -5}}) {
    geometry.Build(sheet, w, h);
    EXPECT_EQ(geometry.RowAt(0), 1);
    EXPECT_EQ(geometry.ColumnAt(3), 0);
    EXPECT_EQ(geometry.CellAreaWidth(), 0);
    EXPECT_EQ(geometry.CellAreaHeight(), 0);
    EXPECT_GE(geometry.VisibleRowCount(), 1);
  }
}

struct FrameCase {
  const char* what;
  int32_t firstColumn, firstRow, lastColumn, lastRow;
  bool shown;
  FrameRect expected;
};

// Canvas 800 x 600 scrolled to C5 (leftColumn 2, topRow 5): 8 columns and
// 33 rows are processed.
TEST(GridGeometry, FramesCutAtTheViewEdges) {
  Sheet sheet;
  sheet.SetTopRow(5);
  sheet.SetLeftColumn(2);
  GridGeometry geometry;
  geometry.Build(sheet, 800, 600);
  // Top-left is C5, so D starts at x 140 and row 6 at y 36. An edge cut by the view has its flag
  // false; ending in the cut column J gives w 800, and ending beyond row 37 gives h 600 with no
  // bottom edge.
  const FrameCase cases[] = {
      {"inside", 3, 6, 4, 7, true, {140, 36, 200, 36, true, true, true, true}},
      {"corners in any order", 4, 7, 3, 6, true, {140, 36, 200, 36, true, true, true, true}},
      {"starts above and left", 0, 1, 2, 5, true, {40, 18, 100, 18, false, false, true, true}},
      {"ends in the cut column", 3, 6, 9, 6, true, {140, 36, 800, 18, true, true, false, true}},
      {"ends in the last processed row", 3, 6, 3, 37, true, {140, 36, 100, 18 + 33 * 18 - 36, true, true, true, true}},
      {"ends beyond the last row", 3, 6, 3, 38, true, {140, 36, 100, 600, true, true, true, false}},
      {"left of the view", 0, 6, 1, 6, false, {}},
      {"below the view", 3, 38, 3, 40, false, {}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto frame = geometry.Frame(c.firstColumn, c.firstRow, c.lastColumn, c.lastRow);
    ASSERT_EQ(frame.has_value(), c.shown);
    if (!frame) continue;
    EXPECT_EQ(frame->x, c.expected.x);
    EXPECT_EQ(frame->y, c.expected.y);
    EXPECT_EQ(frame->w, c.expected.w);
    EXPECT_EQ(frame->h, c.expected.h);
    EXPECT_EQ(frame->left, c.expected.left);
    EXPECT_EQ(frame->top, c.expected.top);
    EXPECT_EQ(frame->right, c.expected.right);
    EXPECT_EQ(frame->bottom, c.expected.bottom);
  }
}

TEST(GridGeometry, AnchorsInAndOutOfView) {
  Sheet sheet;
  sheet.SetLeftColumn(3);
  sheet.SetTopRow(10);
  sheet.GetColumn(1).SetWidth(30);
  GridGeometry geometry;
  // AnchorX and AnchorY measure from the top-left processed cell: B (30 wide) and C lie 130 left
  // of D, row 9 lies 18 above row 10, and I30 is 6 columns and 20 rows away.
  geometry.Build(sheet, 400, 200);  // columns D to G processed, H below
  struct Case {
    int32_t column, row;
    int dx, dy;
    int x, y;
  } cases[] = {
      {3, 10, 5, 7, 5, 7},
      {4, 11, 0, 0, 100, 18},
      {1, 9, 2, 1, -130 + 2, -18 + 1},
      {9, 30, 0, 0, 600, 20 * 18},
  };
  for (const Case& c : cases) {
    PictureAnchor anchor{&sheet.GetRow(c.row).GetCell(c.column), c.dx, c.dy};
    EXPECT_EQ(geometry.AnchorX(anchor, sheet), c.x) << c.column;
    EXPECT_EQ(geometry.AnchorY(anchor, sheet), c.y) << c.row;
  }
  PictureAnchor far{&sheet.GetRow(10).GetCell(1), 0, 0};
  // The canvas variants report header-inclusive pixels and give no value for a column left of the
  // view.
  EXPECT_FALSE(geometry.CanvasAnchorX(far).has_value());
  EXPECT_EQ(geometry.CanvasAnchorY(far), 18);
}

TEST(GridGeometry, BoundariesWithinTwoPixels) {
  Sheet sheet;
  GridGeometry geometry;
  geometry.Build(sheet, 800, 600);
  struct Case {
    int position;
    int32_t row;  // 0: none
  } rows[] = {{34, 1}, {36, 1}, {38, 1}, {39, 0}, {52, 2}, {20, 0}};
  for (auto c : rows) {
    auto boundary = geometry.RowBoundaryNear(c.position);
    EXPECT_EQ(boundary ? boundary->index : 0, c.row) << c.position;
  }
  auto column = geometry.ColumnBoundaryNear(141);
  ASSERT_TRUE(column);
  // Unlike rows, a column boundary reports the column after it.
  EXPECT_EQ(column->index, 1);  // the column after the boundary
  EXPECT_EQ(column->position, 140);
  EXPECT_FALSE(geometry.ColumnBoundaryNear(90));
}

TEST(GridGeometry, ScrollingBringsTheRowIntoViewByWholeRows) {
  Sheet sheet;
  GridGeometry geometry;
  geometry.Build(sheet, 800, 600);  // cell area 582 high: rows 1 to 32 fully shown
  // Rows just below the view scroll in by whole rows; row 50, farther away, becomes the top row
  // itself.
  EXPECT_EQ(geometry.TopRowShowing(32), 1);
  EXPECT_EQ(geometry.TopRowShowing(33), 2);
  EXPECT_EQ(geometry.TopRowShowing(34), 3);
  EXPECT_EQ(geometry.TopRowShowing(50), 50);
  EXPECT_EQ(geometry.LeftColumnShowing(7), 1);
  sheet.SetTopRow(10);
  geometry.Build(sheet, 800, 600);
  // A row above the top becomes the new top row.
  EXPECT_EQ(geometry.TopRowShowing(4), 4);
}

}  // namespace
}  // namespace tablyx
