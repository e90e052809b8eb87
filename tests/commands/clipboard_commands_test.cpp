#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "commands/clipboard_copy.h"
#include "commands/paste_block.h"
#include "commands/paste_text.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {
namespace {

// The largest int32_t, used as both column and row to paste at the sheet's last cell.
constexpr int32_t kLast = std::numeric_limits<int32_t>::max();

// Counts the redraws the model asks for, per cell address.
class RedrawCounter : public ModelObserver {
 public:
  void CellChanged(Cell& cell) override { ++redraws[cell.GetAddress()]; }
  std::map<std::string, int> redraws;
};

// lines[i][j] goes to row + i, column + j.
void Fill(Sheet& sheet, int32_t column, int32_t row, const std::vector<std::vector<std::string>>& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    for (size_t j = 0; j < lines[i].size(); ++j)
      sheet.GetRow(row + static_cast<int32_t>(i)).GetCell(column + static_cast<int32_t>(j)).SetContent(lines[i][j]);
}

std::string Content(const Sheet& sheet, int32_t column, int32_t row) {
  const Cell* cell = sheet.FindCell(column, row);
  return cell ? cell->GetContentText() : "<none>";
}

std::string Shown(const Sheet& sheet, int32_t column, int32_t row) {
  const Cell* cell = sheet.FindCell(column, row);
  return cell ? std::string(cell->GetDisplayText()) : "<none>";
}

TEST(CopyText, OneFieldPerCellWithoutTrailingBreak) {
  struct Case {
    std::vector<std::vector<std::string>> typed;
    Block block;
    std::string text;
  };
  // A block is {first column, first row, last column, last row}, with corners in either order.
  // Fields are joined by tabs and rows by \r\n with no trailing break, so {0, 1, 0, 3} over a lone
  // "x" gives "x" and two empty lines.
  const Case cases[] = {
      {{{"1", "2", "3"}, {"4", "5", "6"}}, {0, 1, 2, 2}, "1\t2\t3\r\n4\t5\t6"},
      {{{"1", "2", "3"}, {"4", "5", "6"}}, {2, 2, 0, 1}, "1\t2\t3\r\n4\t5\t6"},  // corners in any order
      {{{"=1+1"}}, {0, 1, 0, 1}, "2"},                                          // the result, not the formula
      {{{"=1/2"}}, {0, 1, 0, 1}, "0.5"},                                        // "." although the grid shows ","
      {{{"1,5"}}, {0, 1, 0, 1}, "1,5"},                                         // typed numbers as typed
      {{{"a", ""}, {"", "b"}}, {0, 1, 1, 2}, "a\t\r\n\tb"},
      {{{"x"}}, {0, 1, 0, 3}, "x\r\n\r\n"},  // empty rows still give their line
  };
  for (const Case& c : cases) {
    Sheet sheet;
    Fill(sheet, 0, 1, c.typed);
    EXPECT_EQ(CopyText(sheet, c.block), c.text) << c.text;
  }
}

TEST(CopyText, CreatesTheCellsOfTheBlock) {
  Sheet sheet;
  // Copying an untouched D5 gives an empty text but leaves the cell in the sheet.
  EXPECT_EQ(CopyText(sheet, {3, 5, 3, 5}), "");
  EXPECT_NE(sheet.FindCell(3, 5), nullptr);
}

TEST(PasteBlock, MovesRelativeReferencesOnly) {
  struct Case {
    std::string formula;  // in B1, pasted to C3
    std::string pasted;
  };
  // A formula in B1 pasted to C3 moves one column and two rows: A1 becomes B3, $A1 keeps its
  // column and gives $A3, and A$1 keeps its row and gives B$1.
  const Case cases[] = {
      {"=A1", "=B3"},
      {"=$A$1", "=$A$1"},
      {"=$A1", "=$A3"},
      {"=A$1", "=B$1"},
      {"=SUMME(A1:A2)", "=SUMME(B3:B4)"},
      {"=SUMME($A$1:A2)", "=SUMME($A$1:B4)"},
  };
  for (const Case& c : cases) {
    Sheet sheet;
    sheet.GetRow(1).GetCell(1).SetContent(c.formula);
    PasteBlock(sheet, {1, 1, 1, 1}, sheet, 2, 3);
    EXPECT_EQ(Content(sheet, 2, 3), c.pasted) << c.formula;
    EXPECT_EQ(Content(sheet, 1, 1), c.formula);
  }
}

TEST(PasteBlock, BringsTypedContentsAndEmptiesWhereTheSourceIsEmpty) {
  Sheet sheet;
  Fill(sheet, 0, 1, {{"1,5", ""}, {"Apfel", "=A1*2"}});
  Fill(sheet, 4, 1, {{"alt", "alt"}, {"alt", "alt"}});
  // A1:B2 is pasted to E1. The empty B1 empties F1, and =A1*2 becomes =(E1*2), shown as 3 because
  // E1 holds 1,5.
  PasteBlock(sheet, {0, 1, 1, 2}, sheet, 4, 1);
  EXPECT_EQ(Content(sheet, 4, 1), "1,5");
  EXPECT_EQ(Content(sheet, 5, 1), "");
  EXPECT_EQ(Content(sheet, 4, 2), "Apfel");
  EXPECT_EQ(Content(sheet, 5, 2), "=(E1*2)");
  EXPECT_EQ(Shown(sheet, 5, 2), "3");
}

TEST(PasteBlock, FromAnotherSheetIntoTheActiveOne) {
  Workbook book("Mappe");
  Sheet& first = book.GetActiveSheet();
  Sheet& second = book.AddSheet();
  Fill(first, 0, 1, {{"7", "=A1+1"}});
  // The pasted =A1+1 in the second sheet reads that sheet's A1, which got 7, so a later change in
  // the first sheet does not reach it.
  PasteBlock(first, {0, 1, 1, 1}, second, 0, 1);
  EXPECT_EQ(Shown(second, 1, 1), "8");
  first.GetRow(1).GetCell(0).SetContent("100");
  EXPECT_EQ(Shown(second, 1, 1), "8") << "the pasted formula reads its own sheet";
  EXPECT_EQ(Shown(first, 1, 1), "101");
}

TEST(PasteBlock, OverlappingDestinationGetsTheCopiedContents) {
  Sheet sheet;
  Fill(sheet, 0, 1, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
  // Source A1:B3 and destination B2:C4 overlap, yet the destination receives the source as it was
  // before the paste.
  PasteBlock(sheet, {0, 1, 1, 3}, sheet, 1, 2);  // one down and one right
  EXPECT_EQ(Content(sheet, 1, 2), "1");
  EXPECT_EQ(Content(sheet, 2, 2), "a");
  EXPECT_EQ(Content(sheet, 1, 3), "2");
  EXPECT_EQ(Content(sheet, 2, 3), "b");
  EXPECT_EQ(Content(sheet, 1, 4), "3");
  EXPECT_EQ(Content(sheet, 2, 4), "c");
}

TEST(PasteBlock, PastingTwiceGivesTheSameResult) {
  Sheet sheet;
  Fill(sheet, 0, 1, {{"2", "=A1*A1"}});
  PasteBlock(sheet, {0, 1, 1, 1}, sheet, 0, 5);
  const std::string first = Content(sheet, 1, 5) + "|" + Shown(sheet, 1, 5);
  PasteBlock(sheet, {0, 1, 1, 1}, sheet, 0, 5);
  EXPECT_EQ(Content(sheet, 1, 5) + "|" + Shown(sheet, 1, 5), first);
  // =A1*A1 moved from B1 to B5 becomes =(A5*A5), and A5 received 2, so both pastes give 4.
  EXPECT_EQ(first, "=(A5*A5)|4");
}

TEST(PasteBlock, RecalculatesEachDependantOnceAtTheEnd) {
  RedrawCounter window;
  Sheet sheet(&window);
  Fill(sheet, 0, 1, {{"1"}, {"2"}, {"3"}});
  sheet.GetRow(1).GetCell(5).SetContent("=SUMME(C1:C3)");
  window.redraws.clear();
  // A1:A3 is pasted to C1:C3; F1 sums them to 6 and is redrawn once, not once per pasted cell.
  PasteBlock(sheet, {0, 1, 0, 3}, sheet, 2, 1);
  EXPECT_EQ(Shown(sheet, 5, 1), "6");
  EXPECT_EQ(window.redraws["F1"], 1);
}

TEST(PasteBlock, StopsAtTheLastRowAndColumn) {
  Sheet sheet;
  Fill(sheet, 0, 1, {{"a", "b"}, {"c", "=A1"}});
  // At the last column and row only the block's top-left cell fits; the rest is cut off and the
  // last row stays kLast.
  PasteBlock(sheet, {0, 1, 1, 2}, sheet, kLast, kLast);
  EXPECT_EQ(Content(sheet, kLast, kLast), "a");
  EXPECT_EQ(sheet.GetLastRow(), kLast);
}

TEST(PasteText, TypesEachFieldIntoItsCell) {
  struct Case {
    std::string text;
    // Keys are (column, row). The sheet holds "alt" in rows of 3, 2 and 1 cells from B2, so any
    // cell the text does not reach keeps "alt".
    std::map<std::pair<int32_t, int32_t>, std::string> expected;  // (column, row) from B2
  };
  const Case cases[] = {
      {"x\ty\nz", {{{1, 2}, "x"}, {{2, 2}, "y"}, {{1, 3}, "z"}, {{2, 3}, "alt"}}},
      {"x\ty\r\nz", {{{1, 2}, "x"}, {{2, 2}, "y"}, {{1, 3}, "z"}}},
      {"=A1", {{{1, 2}, "=A1"}}},  // typed as it stands, not moved
      {"a\n\nb", {{{1, 2}, "a"}, {{1, 3}, ""}, {{1, 4}, "b"}}},
      {"a\t\tc", {{{1, 2}, "a"}, {{2, 2}, ""}, {{3, 2}, "c"}}},
      // A trailing line break and an empty clipboard empty nothing.
      {"x\n", {{{1, 2}, "x"}, {{1, 3}, "alt"}}},
      {"x\r\n", {{{1, 2}, "x"}, {{1, 3}, "alt"}}},
      {"", {{{1, 2}, "alt"}}},
      {"\n", {{{1, 2}, "alt"}}},
  };
  for (const Case& c : cases) {
    Sheet sheet;
    Fill(sheet, 1, 2, {{"alt", "alt", "alt"}, {"alt", "alt"}, {"alt"}});
    PasteText(sheet, 1, 2, c.text);
    for (const auto& [at, content] : c.expected)
      EXPECT_EQ(Content(sheet, at.first, at.second), content) << testing::PrintToString(c.text);
  }
}

TEST(PasteText, RecalculatesOnceAndStopsAtTheSheetsEdge) {
  RedrawCounter window;
  Sheet sheet(&window);
  sheet.GetRow(1).GetCell(3).SetContent("=SUMME(A1:B2)");
  window.redraws.clear();
  // A1:B2 gets 1 to 4, D1 sums them to 10 and is redrawn once.
  PasteText(sheet, 0, 1, "1\t2\n3\t4");
  EXPECT_EQ(Shown(sheet, 3, 1), "10");
  EXPECT_EQ(window.redraws["D1"], 1);

  PasteText(sheet, kLast, kLast, "a\tb\nc");
  EXPECT_EQ(Content(sheet, kLast, kLast), "a");
  EXPECT_EQ(sheet.GetLastRow(), kLast);
}

}  // namespace
}  // namespace tablyx
