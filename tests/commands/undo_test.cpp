/*
 * Checks the undo history. Each listed command, run on a workbook that has a window, records one
 * step, and undo and redo bring back exactly the workbook as it was before and after. The fixture
 * builds a workbook with values, formulas, styles, borders, sizes, a picture and a second sheet,
 * then clears the history. Each parameterised step is compared by a text dump and by the bytes of
 * a saved xlsx file, and is undone and redone twice. Further tests cover recalculation after undo,
 * scopes and groups that join changes into one step, the step limit, and workbooks without a
 * window.
 */
#include "commands/undo.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "../io/temp_dir.h"
#include "commands/cell_borders.h"
#include "commands/edit_commands.h"
#include "commands/filter_commands.h"
#include "commands/format_cells.h"
#include "commands/paste_block.h"
#include "commands/paste_text.h"
#include "commands/sheet_commands.h"
#include "formula/recalculation.h"
#include "io/xlsx/xlsx_writer.h"
#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/range.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "workbook_dump.h"

namespace tablyx {
namespace {

// Makes the block the sheet's selection, which the formatting and filter commands act on.
void Select(Sheet& sheet, Block b) {
  sheet.SetSelection(std::make_unique<CellRange>(sheet, b.firstColumn, b.firstRow, b.lastColumn, b.lastRow));
}

// A click on a border preset of the picker over the block.
void BorderPreset(Sheet& sheet, Block b, int preset, int style) {
  // The current edges are gathered first, so the preset toggles against the lines already there
  // before the result is written back.
  CellRange block(sheet, b.firstColumn, b.firstRow, b.lastColumn, b.lastRow);
  BlockEdges edges{};
  GatherBorders(block, edges);
  ToggleBorderPreset(edges, kBorderPresets[preset], style, 0x0000ff);
  ApplyBorders(sheet, block, edges);
}

// One scope over a block, then typing cell by cell: each typed cell opens a
// scope of its own inside it.
void TypeBlock(Sheet& sheet, int32_t column, int32_t row, const std::vector<std::vector<std::string>>& texts) {
  // The block's size comes from the number of rows and the length of the first row, so texts must
  // not be empty. A 2 by 2 list typed at A10 gives A10:B11.
  const int32_t lastRow = row + static_cast<int32_t>(texts.size()) - 1;
  const int32_t lastColumn = column + static_cast<int32_t>(texts.front().size()) - 1;
  // Both locals end at return, the batch before the scope, since locals are destroyed in reverse
  // order.
  UndoCells undo(sheet, {column, row, lastColumn, lastRow});
  EditBatch batch(sheet);
  for (size_t r = 0; r < texts.size(); ++r)
    for (size_t c = 0; c < texts[r].size(); ++c)
      SetCellContent(sheet.GetRow(row + static_cast<int32_t>(r)).GetCell(column + static_cast<int32_t>(c)),
                     texts[r][c]);
}

class UndoTest : public testing::Test {
 public:
  UndoTest() {
    // Header and four rows in A1:B5, a formula reading them, a styled and a
    // framed cell, a taller row, a wider column, a picture.
    // The cells the steps touch exist, as after clicking on them, so that the
    // saved files before and after can be compared byte for byte.
    for (int32_t r = 1; r <= 12; ++r)
      for (int32_t c = 0; c <= 6; ++c) sheet.GetRow(r).GetCell(c);
    const char* texts[][2] = {{"Name", "Zahl"}, {"b", "2"}, {"a", "3"}, {"c", "1"}, {"a", "4"}};
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 2; ++c) Set(c, r + 1, texts[r][c]);
    // D1 sums B2:B5 as 2+3+1+4 = 10, and D2 doubles that to 20.
    Set(3, 1, "=SUMME(B2:B5)");
    Set(3, 2, "=D1*2");
    // A formula that does not parse, for the steps that type over it or copy it.
    Set(3, 3, "=SUMME(");
    Cell& styled = sheet.GetRow(2).GetCell(2);
    styled.GetStyle().fill = 0x00ffff;
    styled.GetBorder(Edge::Bottom) = {0x123456, 4};
    sheet.GetRow(4).GetCell(4);
    // A height of 30 for row 3 is the value the drag test expects back after undo.
    sheet.GetRow(3).SetHeight(30);
    sheet.GetColumn(1).SetWidth(60);
    auto picture = std::make_unique<Picture>();
    picture->width = 150;
    picture->height = 40;
    picture->from = {&sheet.GetRow(6).GetCell(0), 5, 3};
    picture->to = {&sheet.GetRow(8).GetCell(1), 55, 7};
    sheet.AddPicture(std::move(picture));
    second.SetName("Zweites");
    second.SetTabColour(0x00ff00);
    second.GetRow(1).GetCell(0).SetContent("drüben");
    // Setup wrote through the model directly. Clearing the history here means each test counts
    // only its own steps.
    HistoryOf(book)->Clear();
  }

  void Set(int32_t column, int32_t row, const std::string& text) { sheet.GetRow(row).GetCell(column).SetContent(text); }
  // A missing cell reads as empty text.
  std::string Text(int32_t column, int32_t row) const {
    const Cell* cell = sheet.FindCell(column, row);
    return cell ? std::string(cell->GetDisplayText()) : "";
  }
  UndoHistory& History() { return *HistoryOf(book); }
  // Saves the whole book to the same file every time and returns its bytes, for the byte-for-byte
  // comparisons.
  std::string Saved() {
    std::string path = dir.File("book.xlsx");
    EXPECT_TRUE(SaveXlsx(book, path));
    return ReadBytes(path);
  }
  Picture& ThePicture() { return *sheet.GetPictures().front(); }

  // Declared before book, which is built with its address. Members are built in declaration order,
  // so this order matters, as it does for sheet and second, which are taken from book.
  ModelObserver window;  // a window: only then is there a history
  Workbook book{"Mappe", &window};
  // Taken before AddSheet, so this is the first sheet, and second is the one added after it.
  Sheet& sheet = book.GetActiveSheet();
  Sheet& second = book.AddSheet();
  TempDir dir;
};

struct StepCase {
  const char* name;
  std::function<void(UndoTest&)> step;
  // Runs before both snapshots, so its changes belong to the before and the after state alike. It
  // must record no step, since the test expects exactly one.
  std::function<void(UndoTest&)> prepare = nullptr;
  bool savedFilesCompare = true;  // false when the step creates rows or cells, which stay empty after undo
};

class EveryStep : public UndoTest, public testing::WithParamInterface<StepCase> {};

TEST_P(EveryStep, UndoGivesBackTheWorkbookBeforeAndRedoTheOneAfter) {
  if (GetParam().prepare) GetParam().prepare(*this);
  const std::string before = DumpWorkbook(book);
  const std::string savedBefore = Saved();
  GetParam().step(*this);
  const std::string after = DumpWorkbook(book);
  const std::string savedAfter = Saved();
  // A step that changed nothing would let the round trips pass without proving anything.
  ASSERT_NE(after, before) << "the step changed nothing";
  ASSERT_EQ(History().GetStepCount(), 1u);

  // Two rounds show that a redone step can be undone again, reaching the same state.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(DumpWorkbook(book), before);
    if (GetParam().savedFilesCompare) {
      EXPECT_EQ(Saved(), savedBefore);
    }
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(DumpWorkbook(book), after);
    if (GetParam().savedFilesCompare) {
      EXPECT_EQ(Saved(), savedAfter);
    }
  }
  // After the final redo there is nothing left to redo.
  EXPECT_FALSE(History().CanRedo());
}

// Sets a filter over A1:B5 through the sheet itself rather than through a command, for use by the
// prepare functions.
AutoFilter& FilterOn(Sheet& sheet) {
  sheet.SetAutoFilter(std::make_unique<AutoFilter>(sheet, CellRange(sheet, 0, 1, 1, 5)));
  return *sheet.GetAutoFilter();
}

const StepCase kSteps[] = {
    {"TypeText", [](UndoTest& t) { SetCellContent(t.sheet.GetRow(2).GetCell(0), "neu"); }},
    {"TypeFormulaOverNumber", [](UndoTest& t) { SetCellContent(t.sheet.GetRow(3).GetCell(1), "=B2*10"); }},
    {"TypeOverFormula", [](UndoTest& t) { SetCellContent(t.sheet.GetRow(2).GetCell(3), "7"); }},
    {"TypeOverUnparsedFormula", [](UndoTest& t) { SetCellContent(t.sheet.GetRow(3).GetCell(3), "x"); }},
    {"TypeIntoNewCell", [](UndoTest& t) { SetCellContent(t.sheet.GetRow(40).GetCell(9), "5"); }, nullptr, false},
    {"Delete", [](UndoTest& t) { ClearCells(t.sheet, {0, 2, 3, 5}); }},
    {"DeleteWholeColumns", [](UndoTest& t) { ClearCells(t.sheet, {0, 1, 3, INT32_MAX}); }},
    // A1:D3 holds formulas, one unparsed; E9:H11 reaches a column no cell is in yet.
    {"PasteOverBlockAndBeyond", [](UndoTest& t) { PasteBlock(t.sheet, {0, 1, 3, 3}, t.sheet, 4, 8); }, nullptr,
     false},
    {"PasteFromOtherSheet", [](UndoTest& t) { PasteBlock(t.second, {0, 1, 0, 1}, t.sheet, 0, 2); }},
    {"PasteText", [](UndoTest& t) { PasteText(t.sheet, 1, 3, "x\t=B2*2\t\r\n\t7\n5\n"); }},
    {"Bold",
     [](UndoTest& t) {
       Select(t.sheet, {0, 1, 2, 3});
       ToggleFontFlag(t.sheet, kBold);
     }},
    {"VerticalAlignment",
     [](UndoTest& t) {
       Select(t.sheet, {0, 2, 3, 3});
       SetVerticalAlignment(t.sheet, kMiddle);
     }},
    {"HorizontalAlignment",
     [](UndoTest& t) {
       Select(t.sheet, {1, 1, 2, 5});
       SetHorizontalAlignment(t.sheet, kRight);
     }},
    {"FontFaceAndSize",
     [](UndoTest& t) {
       // Grouping the face and size changes makes them the single step the test demands.
       UndoGroup both(t.book);
       Select(t.sheet, {2, 2, 2, 2});
       SetFontFace(t.sheet, "Courier New");
       SetFontSize(t.sheet, 14);
     }},
    {"BorderPreset", [](UndoTest& t) { BorderPreset(t.sheet, {0, 1, 2, 3}, 4, 2); }},
    {"NoLinesPreset", [](UndoTest& t) { BorderPreset(t.sheet, {1, 1, 3, 4}, 9, 1); }},
    // C3's top line is C2's bottom line.
    {"BorderNextToFramedCell", [](UndoTest& t) { BorderPreset(t.sheet, {2, 3, 2, 3}, 4, 5); }},
    // The line above C21 belongs to C20 alone until the preset creates C21.
    {"BorderOnNewCellsBelowAFramedCell", [](UndoTest& t) { BorderPreset(t.sheet, {2, 21, 3, 22}, 4, 6); },
     [](UndoTest& t) { t.sheet.GetRow(20).GetCell(2).GetBorder(Edge::Bottom) = {0x445566, 3}; }, false},
    {"RowHeight", [](UndoTest& t) { SetRowHeight(t.sheet, 3, 0); }},
    {"ColumnWidth", [](UndoTest& t) { SetColumnWidth(t.sheet, 1, 250); }},
    {"AddPicture",
     [](UndoTest& t) {
       // The picture lies inside A1, from its corner to a point 10 by 10 into it.
       auto picture = std::make_unique<Picture>();
       picture->width = 10;
       picture->height = 10;
       picture->from = {&t.sheet.GetRow(1).GetCell(0), 0, 0};
       picture->to = {&t.sheet.GetRow(1).GetCell(0), 10, 10};
       AddPicture(t.sheet, std::move(picture));
     }},
    {"MovePicture", [](UndoTest& t) { MovePicture(t.sheet, t.ThePicture(), 130, 25); }},
    {"ResizePicture", [](UndoTest& t) { ResizePicture(t.sheet, t.ThePicture(), -40, 60); }},
    {"AddSheet", [](UndoTest& t) { AppendSheet(t.book); }},
    {"DeleteActiveSheet", [](UndoTest& t) { DeleteSheet(t.book, t.sheet); }},
    {"DeleteOtherSheet", [](UndoTest& t) { DeleteSheet(t.book, t.second); }},
    {"RenameSheet", [](UndoTest& t) { RenameSheet(t.second, "Umbenannt"); }},
    {"SheetTabColour", [](UndoTest& t) { SetSheetTabColour(t.sheet, 0x0000ff); }},
    {"FilterOn",
     [](UndoTest& t) {
       // The selection decides the block the filter covers, A1:B5.
       Select(t.sheet, {0, 1, 1, 5});
       ToggleAutoFilter(t.sheet);
     }},
    {"FilterOff", [](UndoTest& t) { ToggleAutoFilter(t.sheet); },
     [](UndoTest& t) { FilterOn(t.sheet).Sort(0, kSortAscending); }},
    {"Sort", [](UndoTest& t) { SortFilterColumn(*t.sheet.GetAutoFilter(), 0, kSortDescending); },
     [](UndoTest& t) { FilterOn(t.sheet); }},
    {"ApplyFilter",
     [](UndoTest& t) {
       ColumnFilter settings;
       settings.showAll = false;
       // Hides the row holding b and keeps the rows holding a and c.
       settings.checked = {{"a", true}, {"b", false}, {"c", true}};
       ApplyFilterSettings(*t.sheet.GetAutoFilter(), settings, 0);
     },
     [](UndoTest& t) { FilterOn(t.sheet).Sort(1, kSortAscending); }},
    {"AppendRowAndType", [](UndoTest& t) { AppendFilterRow(*t.sheet.GetAutoFilter(), 0, "d"); },
     [](UndoTest& t) { FilterOn(t.sheet); }},
};

// Each case is named by its name field, which must be a unique and valid test name.
INSTANTIATE_TEST_SUITE_P(Undo, EveryStep, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(UndoTest, DependantsShowTheValuesOfTheRestoredCells) {
  ASSERT_EQ(Text(3, 1), "10");
  // B2 becomes 100, so D1 = 100+3+1+4 = 108 and D2 = 216.
  SetCellContent(sheet.GetRow(2).GetCell(1), "=5*20");
  EXPECT_EQ(Text(3, 2), "216");
  History().Undo();
  EXPECT_EQ(Text(3, 1), "10");
  EXPECT_EQ(Text(3, 2), "20");
  // Empties B1:B5; B1 held text, so D1 sums nothing and shows 0.
  ClearCells(sheet, {1, 1, 1, 5});
  EXPECT_EQ(Text(3, 1), "0");
  History().Undo();
  EXPECT_EQ(Text(3, 1), "10");
  History().Redo();
  // Redo clears B1:B5 again, and D2 follows D1 down to 0.
  EXPECT_EQ(Text(3, 2), "0");
}

TEST_F(UndoTest, FormulaStaysBoundToTheCellsItReads) {
  // After the round trip, D2 = B2+B3 = 2+3 = 5.
  SetCellContent(sheet.GetRow(2).GetCell(3), "=B2+B3");
  History().Undo();
  History().Redo();
  EXPECT_EQ(Text(3, 2), "5");
  Set(1, 2, "100");  // the redone formula must still hear of its cells
  // With B2 at 100, D2 shows 100+3.
  EXPECT_EQ(Text(3, 2), "103");
}

TEST_F(UndoTest, NewStepDropsWhatCouldBeRedone) {
  SetCellContent(sheet.GetRow(2).GetCell(0), "eins");
  History().Undo();
  ASSERT_TRUE(History().CanRedo());
  // The new step clears the redo part, so the typed eins is gone and A2 shows b again.
  SetRowHeight(sheet, 2, 40);
  EXPECT_FALSE(History().CanRedo());
  EXPECT_FALSE(History().Redo());
  EXPECT_EQ(Text(0, 2), "b");
}

TEST_F(UndoTest, CellScopesInsideACoveringScopeMakeOneStep) {
  // B11 = A10+B10+A11 = 1+2+3 = 6. The covering scope and the four cell scopes together make one
  // step.
  TypeBlock(sheet, 0, 10, {{"1", "2"}, {"3", "=A10+B10+A11"}});
  EXPECT_EQ(History().GetStepCount(), 1u);
  EXPECT_EQ(Text(1, 11), "6");
  History().Undo();
  EXPECT_EQ(Text(1, 11), "");
  EXPECT_FALSE(History().CanUndo());
}

TEST_F(UndoTest, GroupJoinsCommandsAndDragSizesKeepTheFirstRecord) {
  {
    UndoGroup drag(book);
    // Heights go from 20 to 60 in steps of 10. Undo returns 30, the height before the first
    // record, so later records in the group do not replace it.
    for (int height = 20; height <= 60; height += 10) SetRowHeight(sheet, 3, height);
    SetCellContent(sheet.GetRow(2).GetCell(0), "x");
    SetCellContent(sheet.GetRow(2).GetCell(0), "y");
  }
  EXPECT_EQ(History().GetStepCount(), 1u);
  History().Undo();
  EXPECT_EQ(sheet.GetRowHeight(3), 30);
  EXPECT_EQ(Text(0, 2), "b");
  History().Redo();
  EXPECT_EQ(sheet.GetRowHeight(3), 60);
  EXPECT_EQ(Text(0, 2), "y");
}

TEST_F(UndoTest, DeletedSheetComesBackAsTheSameSheetWithItsCells) {
  Sheet* deleted = &second;
  ASSERT_TRUE(DeleteSheet(book, *deleted));
  ASSERT_EQ(book.GetSheetCount(), 1);
  History().Undo();
  ASSERT_EQ(book.GetSheetCount(), 2);
  // The same Sheet object comes back at index 1, not a copy of it.
  EXPECT_EQ(&book.GetSheet(1), deleted);
  EXPECT_EQ(deleted->FindCell(0, 1)->GetDisplayText(), "drüben");
  EXPECT_EQ(deleted->GetWorkbook(), &book);
}

TEST_F(UndoTest, UndoShowsTheSheetTheStepChanged) {
  SetCellContent(second.GetRow(1).GetCell(0), "hier");
  // The active sheet is switched away before undo, and undo switches back to the sheet the step
  // changed.
  book.SetActiveSheet(&sheet);
  History().Undo();
  EXPECT_EQ(&book.GetActiveSheet(), &second);
}

TEST_F(UndoTest, DeleteOverMillionsOfPositionsRecordsOnlyExistingCells) {
  Set(5, 900000, "weit");
  const size_t cells = sheet.GetCellCount();
  // Covers columns 0 to 16383 over all rows. Undo and redo must work from the existing cells alone
  // and create none.
  ClearCells(sheet, {0, 1, 16383, INT32_MAX});
  History().Undo();
  EXPECT_EQ(Text(5, 900000), "weit");
  EXPECT_EQ(Text(3, 1), "10");
  History().Redo();
  EXPECT_EQ(Text(5, 900000), "");
  EXPECT_EQ(sheet.GetCellCount(), cells);
}

TEST_F(UndoTest, HistoryKeepsTheLastHundredSteps) {
  // The 150 edits write 0 to 149, and only the last kMaxSteps steps are kept. Undoing all of them
  // stops at 49, the value before the oldest kept edit.
  for (int i = 0; i < 150; ++i) SetCellContent(sheet.GetRow(2).GetCell(0), std::to_string(i));
  EXPECT_EQ(History().GetStepCount(), UndoHistory::kMaxSteps);
  while (History().Undo()) {
  }
  EXPECT_EQ(Text(0, 2), "49");
}

TEST_F(UndoTest, ReplayRecordsNothingAndStepsWithoutChangesAreNone) {
  { UndoGroup nothing(book); }
  EXPECT_EQ(History().GetStepCount(), 0u);
  SetCellContent(sheet.GetRow(2).GetCell(0), "z");
  History().Undo();
  // Undo and redo replay the step without adding one, so the count stays 1.
  History().Redo();
  EXPECT_EQ(History().GetStepCount(), 1u);
}

TEST(UndoHeadless, WorkbookWithoutWindowRecordsNothing) {
  // Built without an observer, so there is no history, yet the edits still apply.
  Workbook book("Mappe");
  SetCellContent(book.GetActiveSheet().GetRow(1).GetCell(0), "1");
  EXPECT_EQ(HistoryOf(book), nullptr);
  EXPECT_EQ(book.GetActiveSheet().FindCell(0, 1)->GetDisplayText(), "1");
  // A sheet outside any workbook takes the size command as well.
  Sheet alone;
  SetRowHeight(alone, 1, 5);
  EXPECT_EQ(alone.GetRowHeight(1), 5);
}

}  // namespace
}  // namespace tablyx
