/*
 * Checks the block edit commands on a sheet: clearing a block, summing it, setting row and column
 * sizes, and adding, moving and resizing a picture. Blocks are given as first column, first row,
 * last column, last row. Columns count from 0 and rows from 1, so GetRow(1).GetCell(1) is B1.
 */
#include "commands/edit_commands.h"

#include <gtest/gtest.h>

#include <map>

#include "commands/block_sum.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/range.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

// Counts the redraws the model asks for, per cell address.
class RedrawCounter : public ModelObserver {
 public:
  void CellChanged(Cell& cell) override { ++redraws[cell.GetAddress()]; }
  // Keyed by address text such as B1. It is cleared before the step under test, so redraws from
  // setup are not counted.
  std::map<std::string, int> redraws;
};

TEST(ClearCells, EmptiesOnlyExistingCellsAndRecalculatesOnce) {
  RedrawCounter window;
  Sheet sheet(&window);
  sheet.GetRow(1).GetCell(0).SetContent("1");
  sheet.GetRow(2).GetCell(0).SetContent("2");
  sheet.GetRow(900000).GetCell(0).SetContent("4");
  sheet.GetRow(1).GetCell(1).SetContent("=SUMME(A1:A2)+A900000");
  ASSERT_EQ(sheet.FindCell(1, 1)->GetDisplayText(), "7");
  const size_t cellsBefore = sheet.GetCellCount();
  window.redraws.clear();

  // Covers column A from row 1 to row 1000000. Clearing A1, A2 and A900000 leaves B1 at 0. B1 must
  // be redrawn once, not once per cleared cell, and no cell may be created for the empty
  // positions.
  ClearCells(sheet, {0, 1, 0, 1000000});

  EXPECT_EQ(sheet.FindCell(1, 1)->GetDisplayText(), "0");
  EXPECT_EQ(sheet.FindCell(0, 2)->GetContentText(), "");
  EXPECT_EQ(sheet.GetCellCount(), cellsBefore);
  EXPECT_EQ(window.redraws["B1"], 1);
}

TEST(ClearCells, BlockGivenInAnyOrderAndOutsideCellsKept) {
  Sheet sheet;
  sheet.GetRow(3).GetCell(2).SetContent("x");
  sheet.GetRow(3).GetCell(4).SetContent("y");
  sheet.GetRow(5).GetCell(3).SetContent("z");
  // The corners come swapped: columns 3 and 2, rows 5 and 3. So C3:D5 is cleared, and E3 beside it
  // keeps its text.
  ClearCells(sheet, {3, 5, 2, 3});
  EXPECT_EQ(sheet.FindCell(2, 3)->GetContentText(), "");
  EXPECT_EQ(sheet.FindCell(3, 5)->GetContentText(), "");
  EXPECT_EQ(sheet.FindCell(4, 3)->GetContentText(), "y");
}

TEST(BlockSum, SumsNumbersAndCountsEveryPositionWithoutCreating) {
  Sheet sheet;
  sheet.GetRow(2).GetCell(1).SetContent("1");
  sheet.GetRow(3).GetCell(2).SetContent("2");
  sheet.GetRow(3).GetCell(1).SetContent("Text");
  const size_t cellsBefore = sheet.GetCellCount();
  // Columns B to C, rows 2 to 3. The 1 and the 2 sum to 3, while the text and the empty C2 still
  // count, giving 4 positions.
  const BlockSum total = SumBlock(sheet, {2, 3, 1, 2});
  EXPECT_DOUBLE_EQ(total.sum, 3);
  EXPECT_EQ(total.count, 4);
  EXPECT_EQ(sheet.GetCellCount(), cellsBefore);
}

TEST(SizeCommands, NegativeSizesHide) {
  Sheet sheet;
  // A negative height is stored as 0, which hides the row.
  SetRowHeight(sheet, 4, -3);
  SetColumnWidth(sheet, 2, 37);
  EXPECT_EQ(sheet.GetRowHeight(4), 0);
  EXPECT_EQ(sheet.FindColumnWidth(2), 37);
}

TEST(PictureCommands, AddedPictureMovesAndResizesThroughTheSheet) {
  Sheet sheet;
  auto made = std::make_unique<Picture>();
  made->width = 50;
  made->height = 20;
  made->from = {&sheet.GetRow(1).GetCell(0), 0, 0};
  made->to = {&sheet.GetRow(2).GetCell(0), 50, 2};
  Picture& picture = AddPicture(sheet, std::move(made));
  ASSERT_EQ(sheet.GetPictures().size(), 1u);
  // The end anchor's dx of 50 plus 60 passes into column B with 10 left over. The start anchor
  // moves by the same 60.
  MovePicture(sheet, picture, 60, 0);
  EXPECT_EQ(picture.from.dx, 60);
  EXPECT_EQ(picture.to.cell->GetColumn(), 1);
  EXPECT_EQ(picture.to.dx, 10);
  // Shrinking the 50-wide picture by 100 stops at a width of 1.
  ResizePicture(sheet, picture, -100, 0);
  EXPECT_EQ(picture.width, 1);
}

}  // namespace
}  // namespace tablyx
