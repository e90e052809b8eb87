/*
 * Tests the range cursors over cells: a CellRange block walked row by row, a SingleCell, and a
 * CellAddress that creates its cell only when the walk reaches it. Each reports no next cell until
 * Reset, and MakeBlock orders any two corner cells into one block.
 */
#include "model/range.h"

#include <gtest/gtest.h>

#include "model/sheet.h"

namespace tablyx {
namespace {

// Reset is needed first, since a fresh range reports no next cell.
std::vector<std::string> Walk(Range& range) {
  std::vector<std::string> cells;
  range.Reset();
  while (range.HasNext()) cells.push_back(range.Next()->GetAddress());
  return cells;
}

TEST(CellRange, WalksRowByRowCreatingCells) {
  Sheet sheet;
  CellRange block(sheet, 1, 2, 3, 5);
  EXPECT_EQ(block.GetCount(), 12);
  EXPECT_EQ(block.GetText(), "B2:D5");
  EXPECT_FALSE(block.HasNext());
  std::vector<std::string> cells = Walk(block);
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[0], "B2");
  EXPECT_EQ(cells[1], "C2");
  EXPECT_EQ(cells[3], "B3");
  EXPECT_EQ(cells[11], "D5");
  EXPECT_EQ(sheet.GetLastRow(), 6);  // the walk fetches the row below as well
  for (int row = 2; row <= 6; ++row) EXPECT_NE(sheet.FindRow(row), nullptr);
  // Only the twelve block cells are created; the extra row 6 holds none.
  EXPECT_EQ(sheet.GetCellCount(), 12u);
  EXPECT_EQ(CellRange(sheet, 1, 2, 1, 2).GetText(), "B2:B2");
}

TEST(CellRange, WalksToTheLastRowNumberWithoutOverflow) {
  Sheet sheet;
  // A row at the int32_t maximum: the walk must stop after its two cells rather than step to an
  // overflowing next row.
  CellRange block(sheet, 0, 2147483647, 1, 2147483647);
  EXPECT_EQ(Walk(block).size(), 2u);
}

TEST(SingleCellsAndAddresses, GiveOneCellAfterReset) {
  Sheet sheet;
  Cell& b2 = sheet.GetRow(2).GetCell(1);
  SingleCell single(b2);
  EXPECT_FALSE(single.HasNext());
  EXPECT_EQ(Walk(single), std::vector<std::string>{"B2"});
  EXPECT_EQ(single.GetText(), "B2");

  CellAddress address(sheet, 27, 3);
  EXPECT_EQ(address.GetText(), "AB3");
  // The address has no cell yet; the walk below creates it.
  EXPECT_EQ(sheet.FindCell(27, 3), nullptr);
  EXPECT_FALSE(address.HasNext());
  EXPECT_EQ(Walk(address), std::vector<std::string>{"AB3"});
  EXPECT_NE(sheet.FindCell(27, 3), nullptr);
  EXPECT_EQ(address.GetCount(), 1);
}

TEST(MakeBlock, OrdersTheCorners) {
  Sheet sheet;
  Cell& b2 = sheet.GetRow(2).GetCell(1);
  Cell& d5 = sheet.GetRow(5).GetCell(3);
  EXPECT_EQ(MakeBlock(d5, b2, sheet)->GetText(), "B2:D5");
  EXPECT_EQ(MakeBlock(b2, d5, sheet)->GetText(), "B2:D5");
}

}  // namespace
}  // namespace tablyx
