/*
 * Checks the auto filter commands: toggling a filter over the selection, sorting and filtering its
 * view, and appending a row below its block. Sorting and filtering change only what the filter
 * shows and in which order. The stored cells keep their rows, so removing the filter leaves the
 * original order. Helpers from the shared filter test sheet fill columns and read back what is
 * shown or stored.
 */
#include "commands/filter_commands.h"

#include <gtest/gtest.h>

#include "model/auto_filter.h"
#include "model/column_filter.h"
#include "model/range.h"
#include "model/sheet.h"
#include "tests/model/filter_test_sheet.h"

namespace tablyx {
namespace {

using testing::AddFilter;
using testing::FillColumn;
using testing::ShownColumn;
using testing::StoredColumn;
using testing::Texts;

TEST(ToggleAutoFilter, BuildsOverTheSelectionAndRemovesAgainLeavingCellsStored) {
  Sheet sheet;
  FillColumn(sheet, 0, 1, {"Name", "b", "a", "c"});
  // Columns A to B, rows 1 to 4: row 1 becomes the header and rows 2 to 4 the data.
  sheet.SetSelection(std::make_unique<CellRange>(sheet, 0, 1, 1, 4));
  ASSERT_TRUE(ToggleAutoFilter(sheet));
  AutoFilter* filter = sheet.GetAutoFilter();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->GetHeaderRow(), 1);
  EXPECT_EQ(filter->GetLastRow(), 4);
  EXPECT_EQ(filter->GetLastColumn(), 1);
  SortFilterColumn(*filter, 0, kSortAscending);
  EXPECT_EQ(ShownColumn(*filter, 0), (Texts{"a", "b", "c"}));

  // A second toggle removes the filter and reports false.
  EXPECT_FALSE(ToggleAutoFilter(sheet));
  EXPECT_EQ(sheet.GetAutoFilter(), nullptr);
  // Rows 2 to 4 still hold b, a, c, because the sort reordered only the view.
  EXPECT_EQ(StoredColumn(sheet, 0, 2, 4), (Texts{"b", "a", "c"}));
}

TEST(ToggleAutoFilter, SingleCellGivesAHeaderWithoutDataRows) {
  Sheet sheet;
  // A single cell at column 2, row 7 becomes a header over no data rows.
  sheet.SetSelection(std::make_unique<CellAddress>(sheet, 2, 7));
  ASSERT_TRUE(ToggleAutoFilter(sheet));
  EXPECT_EQ(sheet.GetAutoFilter()->GetEntryCount(), 0);
  EXPECT_TRUE(sheet.GetAutoFilter()->IsHeaderCell(7, 2));
}

TEST(ApplyFilterSettings, HidesTheRowsNotCheckedAtTheBottom) {
  Sheet sheet;
  FillColumn(sheet, 0, 1, {"H", "x", "y", "x", "z"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 5);
  ColumnFilter onlyX;
  onlyX.showAll = false;
  onlyX.checked = {{"x", true}, {"y", false}, {"z", false}};
  // Only x stays shown. The unchecked y and z rows are placed after the shown ones.
  ApplyFilterSettings(filter, onlyX, 0);
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"x", "x", "#", "#"}));
  EXPECT_FALSE(filter.GetColumnFilter(0)->showAll);
}

TEST(AppendFilterRow, TextGoesBelowTheBlockAndShowsBeforeTheHiddenRows) {
  Sheet sheet;
  FillColumn(sheet, 0, 1, {"H", "x", "y", "x"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 1, 4);
  ColumnFilter onlyX;
  onlyX.showAll = false;
  onlyX.checked = {{"x", true}, {"y", false}};
  ApplyFilterSettings(filter, onlyX, 0);

  // The text goes into a new sheet row 5 under the block. In the view it follows the two shown x
  // rows as row 4, ahead of the hidden y, and column 0 of that row stays empty.
  const auto row = AppendFilterRow(filter, 1, "neu");
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(*row, 4);  // after the two x rows, before the hidden y
  EXPECT_EQ(filter.GetLastRow(), 5);
  ASSERT_NE(sheet.FindCell(1, 5), nullptr);
  EXPECT_EQ(sheet.FindCell(1, 5)->GetDisplayText(), "neu");
  EXPECT_EQ(filter.FindViewCell(4, 1), sheet.FindCell(1, 5));
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"x", "x", "", "#"}));
}

TEST(AppendFilterRow, BlockAtTheLastRowChangesNothing) {
  Sheet sheet;
  // The block already ends at the last possible row, so there is no row left to append into.
  AutoFilter& filter = AddFilter(sheet, 0, INT32_MAX - 1, 0, INT32_MAX);
  EXPECT_FALSE(AppendFilterRow(filter, 0, "neu").has_value());
  EXPECT_EQ(filter.GetLastRow(), INT32_MAX);
  EXPECT_EQ(sheet.FindCell(0, INT32_MAX), nullptr);
}

}  // namespace
}  // namespace tablyx
