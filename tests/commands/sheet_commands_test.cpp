/*
 * Checks the sheet commands of a workbook: appending, renaming, deleting and switching sheets,
 * plus the totals of the selection. An observer records each sheet the workbook reports as newly
 * active, so the tests see which commands tell the window and which leave that to the caller. New
 * sheets get the default name, and deleting refuses both the last sheet and sheets of another
 * workbook.
 */
#include "commands/sheet_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "commands/selection_totals.h"
#include "model/cell.h"
#include "model/range.h"
#include "model/workbook.h"

namespace tablyx {
namespace {

// Records, in order, each sheet the model reports as the new active sheet.
class SwitchCounter : public ModelObserver {
 public:
  void ActiveSheetChanged(Sheet& sheet) override { shown.push_back(&sheet); }
  std::vector<Sheet*> shown;
};

// Lists the sheets in workbook order as pointers, so a test checks identity and order at once.
std::vector<Sheet*> SheetsOf(const Workbook& workbook) {
  std::vector<Sheet*> sheets;
  for (int i = 0; i < workbook.GetSheetCount(); ++i) sheets.push_back(&workbook.GetSheet(i));
  return sheets;
}

TEST(AppendSheet, LandsAtTheEndWhereverTheCursorStoodAndBecomesActive) {
  SwitchCounter window;
  Workbook workbook("Unbenannt", &window);
  Sheet& second = workbook.AddSheet();
  Sheet& first = workbook.GetSheet(0);
  // A cursor left before the first sheet would insert at the front.
  workbook.ResetSheets();

  // Despite the reset cursor, the new sheet goes after first and second, and it is reported once
  // as active.
  Sheet& third = AppendSheet(workbook);

  EXPECT_EQ(SheetsOf(workbook), (std::vector<Sheet*>{&first, &second, &third}));
  // This is the default name, the same one the first sheet has; names already taken are allowed.
  EXPECT_EQ(third.GetName(), "Tabellenblatt");
  EXPECT_EQ(&workbook.GetActiveSheet(), &third);
  EXPECT_EQ(window.shown, std::vector<Sheet*>{&third});
}

TEST(RenameSheet, AnEmptyNameKeepsTheOldOneAndTakenNamesAreAccepted) {
  Workbook workbook("Unbenannt");
  Sheet& first = workbook.GetSheet(0);
  Sheet& second = workbook.AddSheet();
  struct Case {
    const char* name;
    bool renamed;
    const char* after;
  };
  // The cases run in order on the same sheet, so the empty name is checked against the name the
  // first case set.
  const Case cases[] = {
      {"Umsatz 2016", true, "Umsatz 2016"},
      {"", false, "Umsatz 2016"},
      {"Tabellenblatt", true, "Tabellenblatt"},  // the other sheet's name
      {" ", true, " "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RenameSheet(second, c.name), c.renamed) << '"' << c.name << '"';
    EXPECT_EQ(second.GetName(), c.after) << '"' << c.name << '"';
  }
  EXPECT_EQ(first.GetName(), "Tabellenblatt");
}

TEST(DeleteSheet, TheLastSheetStaysAndAGoneActiveSheetLeavesTheFirstActive) {
  SwitchCounter window;
  Workbook workbook("Unbenannt", &window);
  // The only sheet of a workbook cannot be deleted.
  EXPECT_FALSE(DeleteSheet(workbook, workbook.GetSheet(0)));
  EXPECT_EQ(workbook.GetSheetCount(), 1);

  Sheet& first = workbook.GetSheet(0);
  Sheet& second = AppendSheet(workbook);
  Sheet& third = AppendSheet(workbook);
  Workbook other("Anders");
  // A sheet of another workbook is refused, and the count stays 3.
  EXPECT_FALSE(DeleteSheet(workbook, other.GetSheet(0)));
  EXPECT_EQ(workbook.GetSheetCount(), 3);

  window.shown.clear();
  SwitchSheet(workbook, first);
  // Deleting the active first sheet makes second, now at the front, active without notifying the
  // window.
  EXPECT_TRUE(DeleteSheet(workbook, first));
  EXPECT_EQ(&workbook.GetActiveSheet(), &second);
  EXPECT_TRUE(DeleteSheet(workbook, third));
  EXPECT_EQ(SheetsOf(workbook), std::vector<Sheet*>{&second});
  // Only the switch told the window; the caller shows a replaced active sheet.
  EXPECT_EQ(window.shown, std::vector<Sheet*>{&first});
}

TEST(SelectionTotals, CountsEveryPositionOfABlockAndOneForASingleCell) {
  Sheet sheet;
  sheet.GetRow(1).GetCell(0).SetContent("1");
  sheet.GetRow(2).GetCell(0).SetContent("2");
  sheet.GetRow(4).GetCell(0).SetContent("Text");
  sheet.GetRow(1).GetCell(1).SetContent("2.5");
  struct Case {
    int32_t firstColumn, firstRow, lastColumn, lastRow;
    double sum;
    int64_t count;
  };
  // Every position counts, filled or not. The last case spans columns A to B and rows 1 to 4,
  // which is 8 positions, and 1, 2 and 2.5 sum to 5.5.
  const Case cases[] = {
      {1, 1, 1, 1, 2.5, 1},  // a number
      {0, 4, 0, 4, 0, 1},    // a text
      {0, 3, 0, 3, 0, 1},    // an empty position
      {0, 1, 0, 4, 3, 4},    // 1, 2, empty, text
      {1, 4, 0, 1, 5.5, 8},  // corners in any order
  };
  for (const Case& c : cases) {
    sheet.SetSelection(
        std::make_unique<CellRange>(sheet, c.firstColumn, c.firstRow, c.lastColumn, c.lastRow));
    const BlockSum totals = SelectionTotals(sheet);
    EXPECT_DOUBLE_EQ(totals.sum, c.sum) << sheet.GetSelection().GetText();
    EXPECT_EQ(totals.count, c.count) << sheet.GetSelection().GetText();
  }
}

}  // namespace
}  // namespace tablyx
