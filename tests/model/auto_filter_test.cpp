/*
 * Checks AutoFilter, which shows a block of rows under a header row in its own order: rows in the
 * view map to stored rows, sorting and filtering reorder only that mapping, hidden rows go to the
 * bottom, new rows can be appended, and a saved state can be put back. Each test builds a Sheet,
 * fills columns with FillColumn and adds a filter with AddFilter, giving corners as column and
 * row. ShownColumn reads a column through the view, with hidden rows as "#", and StoredColumn
 * reads the sheet as stored. Only builds ColumnFilter settings with showAll off.
 */
#include "model/auto_filter.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/model/filter_test_sheet.h"

namespace tablyx {
namespace {

using testing::AddFilter;
using testing::FillColumn;
using testing::ShownColumn;
using testing::StoredColumn;
using testing::Texts;

// Settings that check some texts and name others unchecked.
ColumnFilter Only(std::initializer_list<const char*> checked, std::initializer_list<const char*> unchecked) {
  ColumnFilter settings;
  settings.showAll = false;
  for (const char* text : checked) settings.checked[text] = true;
  // A text in neither list has no entry in checked.
  for (const char* text : unchecked) settings.checked[text] = false;
  return settings;
}

TEST(AutoFilter, MapsTheBlockBelowItsHeaderRow) {
  Sheet sheet;
  AutoFilter& filter = AddFilter(sheet, 0, 1, 1, 4);  // A1:B4
  EXPECT_EQ(filter.GetHeaderRow(), 1);
  EXPECT_EQ(filter.GetRange().GetText(), "A1:B4");
  // A1:B4 gives three entries, rows 2 to 4; the header row has none.
  ASSERT_EQ(filter.GetEntryCount(), 3);
  // Before any sort each view row maps to the stored row of the same number.
  for (int32_t row = 2; row <= 4; ++row) EXPECT_EQ(filter.GetRowEntry(row)->storedRow, row);
  EXPECT_EQ(filter.GetViewCell(3, 1), &sheet.GetRow(3).GetCell(1));
  Cell* header = filter.GetViewCell(1, 0);
  EXPECT_EQ(header, sheet.FindCell(0, 1));  // the header, created
  EXPECT_EQ(filter.GetRowEntry(1), nullptr);
  EXPECT_EQ(filter.GetRowEntry(5), nullptr);

  struct Case {
    int32_t row, column;
    bool contains, header;
  };
  // Contains covers the header and the rows below it in columns A and B; only row 1 in those
  // columns is a header cell, and row 0, row 5, column C and column -1 lie outside.
  const Case cases[] = {
      {1, 0, true, true}, {1, 1, true, true},   {4, 1, true, false}, {2, 0, true, false},
      {0, 0, false, false}, {5, 0, false, false}, {1, 2, false, false}, {1, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
    EXPECT_EQ(filter.Contains(c.row, c.column), c.contains);
    EXPECT_EQ(filter.IsHeaderCell(c.row, c.column), c.header);
  }
}

TEST(AutoFilter, OutsideTheBlockShowsTheSheetAsStored) {
  Sheet sheet;
  FillColumn(sheet, 0, 1, {"h", "b", "a", "below"});
  // The block is A1:A3, so "below" in row 4 lies outside it.
  AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 3);
  filter.Sort(0, kSortAscending);
  // Sorted b, a becomes a, b, so view row 2 shows stored row 3.
  EXPECT_EQ(filter.GetViewCell(2, 0)->GetDisplayText(), "a");
  EXPECT_EQ(filter.GetViewCell(4, 0)->GetDisplayText(), "below");
  EXPECT_EQ(filter.FindViewCell(2, 1), nullptr);  // looks without creating
  EXPECT_EQ(sheet.FindCell(1, 3), nullptr);
  Cell* outside = filter.GetViewCell(2, 1);
  // Outside the block GetViewCell creates and returns the stored cell of the same row.
  EXPECT_EQ(outside, sheet.FindCell(1, 2));  // column B is outside
}

TEST(AutoFilter, SortsNumbersBeforeTextsEitherWay) {
  struct Case {
    const char* name;
    int options;
    Texts shown;
  };
  // Numbers sort by value, so 2 comes before 10; the empty cell sits between numbers and texts,
  // and descending order reverses all of it. Options 0 and 1 are the forms where case counts, 1
  // descending; with these texts the result is the same.
  const Case cases[] = {
      {"A->Z", kSortAscending, {"2", "10", "", "A", "b"}},
      {"Z->A", kSortDescending, {"b", "A", "", "10", "2"}},
      {"case counts", 0, {"2", "10", "", "A", "b"}},
      {"case counts, descending", 1, {"b", "A", "", "10", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet sheet;
    FillColumn(sheet, 0, 1, {"Wert", "10", "b", "2", "", "A"});
    AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 6);
    filter.Sort(0, c.options);
    EXPECT_EQ(ShownColumn(filter, 0), c.shown);
    EXPECT_EQ(filter.GetViewCell(1, 0)->GetDisplayText(), "Wert");
  }
}

TEST(AutoFilter, SortKeysFollowTheDisplayText) {
  Sheet sheet;
  // In view row 3, "1,5" reads as the number 1 before the comma; "0.0" is keyed as a text, so it
  // comes after all numbers, not next to "0".
  FillColumn(sheet, 0, 2, {"0.0", "x", "1,5", "2", "0", "1.2"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 7);
  filter.Sort(0, kSortAscending);
  // "1,5" reads as 1, before 1.2.
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"0", "1,5", "1.2", "2", "0.0", "x"}));
  EXPECT_EQ(filter.GetRowEntry(3)->keyText, "1,5");
  EXPECT_EQ(filter.GetRowEntry(3)->keyNumber, 1);
}

// Rows 2 to 6 hold b/1, a/2, B/3, A/4, a/5 in columns A and B.
TEST(AutoFilter, EqualRowsKeepTheirOrderAndCellsStayWhereTheyAre) {
  Sheet sheet;
  FillColumn(sheet, 0, 2, {"b", "a", "B", "A", "a"});
  FillColumn(sheet, 1, 2, {"1", "2", "3", "4", "5"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 1, 6);
  filter.Sort(0, kSortAscending);
  // Ignoring case, a, A, a keep stored order 2, 4, 5, then b, B give 1, 3.
  EXPECT_EQ(ShownColumn(filter, 1), (Texts{"2", "4", "5", "1", "3"}));
  filter.Sort(0, kSortDescending);
  // Descending keeps equal keys in stored order, not reversed: b, B, then a, A, a.
  EXPECT_EQ(ShownColumn(filter, 1), (Texts{"1", "3", "2", "4", "5"}));
  filter.Sort(0, 0);  // letter case counts: "A" and "B" before "a" and "b"
  // With case, A(4) and B(3) come first, then a(2), a(5) and b(1).
  EXPECT_EQ(ShownColumn(filter, 1), (Texts{"4", "3", "2", "5", "1"}));

  EXPECT_EQ(StoredColumn(sheet, 0, 2, 6), (Texts{"b", "a", "B", "A", "a"}));
  EXPECT_EQ(StoredColumn(sheet, 1, 2, 6), (Texts{"1", "2", "3", "4", "5"}));
  // With the filter gone, B2 shows the stored "1" again.
  sheet.SetAutoFilter(nullptr);
  sheet.SetSelection(std::make_unique<CellAddress>(sheet, 1, 2));
  EXPECT_EQ(sheet.GetActiveCell()->GetDisplayText(), "1");
}

TEST(AutoFilter, SortCreatesTheCellsItReads) {
  Sheet sheet;
  AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 3);
  // Column C lies outside the block A1:A3, yet its cells in rows 2 and 3 are created to read the
  // keys.
  filter.Sort(2, kSortAscending);  // any column may give the keys
  EXPECT_NE(sheet.FindCell(2, 3), nullptr);
  EXPECT_EQ(sheet.GetLastRow(), 3);
}

TEST(AutoFilter, FilterHidesUncheckedRowsAtTheBottom) {
  Sheet sheet;
  FillColumn(sheet, 0, 2, {"y", "x", "z", "x", "w"});
  FillColumn(sheet, 1, 2, {"1", "2", "3", "4", "5"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 1, 6);
  // x is checked, y and z are not, w is not named.
  filter.ApplyColumnFilter(Only({"x"}, {"y", "z"}), 0);
  // "w" has no key: its row keeps the flag it had.
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"x", "x", "w", "#", "#"}));
  // The hidden rows keep their stored order: y from row 2, then z from row 4.
  EXPECT_EQ(filter.GetRowEntry(5)->storedRow, 2);
  EXPECT_EQ(filter.GetRowEntry(6)->storedRow, 4);
  EXPECT_EQ(filter.GetColumnFilter(0)->showAll, false);
  // The three named texts are kept; w is not added.
  EXPECT_EQ(filter.GetColumnFilter(0)->checked.size(), 3u);

  filter.Sort(1, kSortDescending);  // sorting keeps hidden rows last
  EXPECT_EQ(ShownColumn(filter, 1), (Texts{"5", "4", "2", "#", "#"}));
  // Hidden rows are sorted too, among themselves: z with 3 now comes before y with 1, so view row
  // 5 maps to stored row 4.
  EXPECT_EQ(filter.GetRowEntry(5)->storedRow, 4);

  ColumnFilter everything = Only({}, {"x", "y", "z"});
  everything.showAll = true;
  filter.ApplyColumnFilter(everything, 0);
  // With showAll on, the hidden rows come back in the order they had at the bottom: 3, then 1.
  EXPECT_EQ(ShownColumn(filter, 1), (Texts{"5", "4", "2", "3", "1"}));
}

TEST(AutoFilter, EachColumnsSettingsDecideAlone) {
  Sheet sheet;
  FillColumn(sheet, 0, 2, {"x", "y", "x"});
  FillColumn(sheet, 1, 2, {"1", "1", "2"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 1, 4);
  filter.ApplyColumnFilter(Only({"x"}, {"y"}), 0);
  EXPECT_EQ(ShownColumn(filter, 1), (Texts{"1", "2", "#"}));
  ColumnFilter second;
  second.showAll = false;
  second.checked = {{"1", true}, {"2", false}};
  // Visibility is decided by B alone: rows 2 and 3 hold "1" and show, row 4 with "2" hides, though
  // A's setting would hide row 3.
  filter.ApplyColumnFilter(second, 1);
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"x", "y", "#"}));  // "y" is back: column B decides
  EXPECT_FALSE(filter.GetColumnFilter(0)->showAll);          // A's settings stay as they were
  // Column 5 lies outside the block, so it has no settings.
  EXPECT_EQ(filter.GetColumnFilter(5), nullptr);
  filter.ApplyColumnFilter(second, 5);  // outside the block: nothing happens
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"x", "y", "#"}));
}

TEST(AutoFilter, ActiveCellFollowsTheViewAndIsNoneOnHiddenRows) {
  Sheet sheet;
  FillColumn(sheet, 0, 2, {"b", "x", "a"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 4);
  filter.Sort(0, kSortAscending);
  // After sorting, view row 2 maps to stored row 4, which holds "a".
  sheet.SetSelection(std::make_unique<CellAddress>(sheet, 0, 2));
  EXPECT_EQ(sheet.GetActiveCell()->GetDisplayText(), "a");
  filter.ApplyColumnFilter(Only({"x"}, {"a", "b"}), 0);
  sheet.SetSelection(std::make_unique<CellAddress>(sheet, 0, 3));
  // View row 3 is hidden, so there is no active cell.
  EXPECT_EQ(sheet.GetActiveCell(), nullptr);
  sheet.SetSelection(std::make_unique<CellAddress>(sheet, 0, 5));  // below the block
  EXPECT_EQ(sheet.GetActiveCell(), sheet.FindCell(0, 5));
}

TEST(AutoFilter, AppendRowGoesBeforeTheFirstHiddenRow) {
  Sheet sheet;
  FillColumn(sheet, 0, 2, {"y", "x", "z"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 4);
  filter.ApplyColumnFilter(Only({"x"}, {"y", "z"}), 0);
  std::optional<int32_t> shown = filter.AppendRow();
  ASSERT_TRUE(shown);
  // Only x shows, in view row 2, so the new row goes to view row 3, ahead of the two hidden rows;
  // it is stored as row 5 and the block grows to A5.
  EXPECT_EQ(*shown, 3);
  EXPECT_EQ(filter.GetLastRow(), 5);
  EXPECT_EQ(filter.GetRange().GetText(), "A1:A5");
  EXPECT_TRUE(filter.Contains(5, 0));
  filter.GetViewCell(*shown, 0)->SetContent("neu");
  EXPECT_EQ(sheet.FindCell(0, 5)->GetDisplayText(), "neu");
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"x", "neu", "#", "#"}));
}

TEST(AutoFilter, AppendRowWithoutHiddenRowsShowsTheNewRowLast) {
  Sheet sheet;
  FillColumn(sheet, 0, 1, {"h", "b", "a"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 3);
  filter.Sort(0, kSortAscending);
  // Nothing is hidden, so the new stored row 4 shows as view row 4 after the sorted rows.
  EXPECT_EQ(filter.AppendRow(), 4);
  filter.GetViewCell(4, 0)->SetContent("c");
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"a", "b", "c"}));
  EXPECT_EQ(StoredColumn(sheet, 0, 1, 4), (Texts{"h", "b", "a", "c"}));
}

TEST(AutoFilter, SingleCellBlockHasOnlyItsHeader) {
  Sheet sheet;
  // The block is just C7: no rows below the header, yet column C still has settings.
  AutoFilter& filter = AddFilter(sheet, 2, 7, 2, 7);
  EXPECT_EQ(filter.GetEntryCount(), 0);
  EXPECT_TRUE(filter.IsHeaderCell(7, 2));
  EXPECT_NE(filter.GetColumnFilter(2), nullptr);
  filter.Sort(2, kSortAscending);
  filter.ApplyColumnFilter(Only({}, {""}), 2);
  // Sorting and filtering an empty block leave it so; appending gives row 8 and one entry.
  EXPECT_EQ(filter.AppendRow(), 8);
  EXPECT_EQ(filter.GetEntryCount(), 1);
}

TEST(AutoFilter, BlockAtTheLastRowCannotGrow) {
  Sheet sheet;
  constexpr int32_t kLast = std::numeric_limits<int32_t>::max();
  // The block already ends at the largest int32 row, so there is no row to append and the range
  // stays.
  AutoFilter& filter = AddFilter(sheet, 0, kLast - 1, 0, kLast);
  EXPECT_EQ(filter.GetRowEntry(kLast)->storedRow, kLast);
  EXPECT_EQ(filter.AppendRow(), std::nullopt);
  EXPECT_EQ(filter.GetLastRow(), kLast);
}

TEST(AutoFilter, StateTakesBackSortsFiltersAndAppendedRows) {
  Sheet sheet;
  FillColumn(sheet, 0, 2, {"b", "x", "a"});
  AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 4);
  filter.Sort(0, kSortDescending);
  // After the descending sort the view shows x, b, a.
  AutoFilterState before = filter.GetState();
  filter.ApplyColumnFilter(Only({"x"}, {"a", "b"}), 0);
  filter.AppendRow();
  filter.Sort(0, kSortAscending);
  // Putting back the state removes the filter, the appended row and the later sort, and shrinks
  // the range to A4 again.
  filter.SetState(before);
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"x", "b", "a"}));
  EXPECT_EQ(filter.GetRange().GetText(), "A1:A4");
  EXPECT_TRUE(filter.GetColumnFilter(0)->showAll);

  filter.AppendRow();
  AutoFilterState longer = filter.GetState();
  filter.SetState(before);
  // A state taken with the appended row restores the larger block and its empty row.
  filter.SetState(longer);  // redoing the appended row grows the block again
  EXPECT_EQ(filter.GetRange().GetText(), "A1:A5");
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"x", "b", "a", ""}));

  AutoFilterState broken = before;
  broken.rows[0].storedRow = broken.rows[1].storedRow;
  // Two entries naming the same stored row make the state invalid, so the view stays unchanged.
  filter.SetState(broken);  // a row shown twice: ignored
  EXPECT_EQ(ShownColumn(filter, 0), (Texts{"x", "b", "a", ""}));

  Sheet other;
  FillColumn(other, 0, 2, {"1", "2", "3"});
  AutoFilter& wider = AddFilter(other, 0, 1, 1, 4);
  // A state from a one-column block does not fit a block of columns A and B and is ignored.
  wider.SetState(before);  // a block with other columns: ignored
  EXPECT_EQ(ShownColumn(wider, 0), (Texts{"1", "2", "3"}));
}

TEST(AutoFilter, CornersGivenInAnyOrder) {
  Sheet sheet;
  // Corners are put in order: columns 1 to 3 and rows 5 to 9 give B5:D9 with four rows below the
  // header.
  AutoFilter& filter = AddFilter(sheet, 3, 9, 1, 5);
  EXPECT_EQ(filter.GetRange().GetText(), "B5:D9");
  EXPECT_EQ(filter.GetEntryCount(), 4);
}

}  // namespace
}  // namespace tablyx
