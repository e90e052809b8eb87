/*
 * Drives undo and redo through key presses on the main window and checks that cells, formula bar,
 * pickers, summary box and the workbook history follow. Changes are made through command functions
 * such as SetCellContent so that they become history steps. FocusGrid then activates the window
 * and focuses the grid before any key is sent.
 */
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/summary_box.h"
#include "commands/edit_commands.h"
#include "commands/format_cells.h"
#include "commands/undo.h"
#include "features/font_size_picker.h"
#include "model/cell.h"
#include "platform/application.h"
#include "platform/testing/simulate.h"
#include "tests/platform/scripted_dialogs.h"

namespace tablyx {
namespace {

namespace sim = platform::simulate;
using platform::Application;

class UndoRedoKeys : public testing::Test {
 protected:
  UndoRedoKeys() : main(false) {}

  platform::Window& Window() { return main.GetWindowId(); }
  Sheet& ActiveSheet() { return main.GetActiveSheet(); }
  Cell& CellAt(int32_t column, int32_t row) { return ActiveSheet().GetRow(row).GetCell(column); }
  std::string FormulaBar() { return main.GetControls().formulaBar->Text(); }
  // Keys reach the grid only after it has focus, which takes effect once events are processed.
  void FocusGrid() {
    ASSERT_TRUE(sim::ActivateWindow(Window()));
    main.GetGrid().GetCanvas().SetFocus();
    Application::ProcessEvents();
  }

  MainWindow main;
};

TEST_F(UndoRedoKeys, EachKeyTakesBackOrRedoesAStepAndTheFormulaBarFollows) {
  SetCellContent(CellAt(0, 1), "alt");
  // Selecting A1 between the two steps makes the formula bar show A1, so it can be compared with
  // the cell after each key.
  ActiveSheet().SetSelection(std::make_unique<CellAddress>(ActiveSheet(), 0, 1));
  SetCellContent(CellAt(0, 1), "neu");
  FocusGrid();
  struct Press {
    const char* keys;
    const char* text;
  } presses[] = {{"Ctrl+Z", "alt"}, {"Ctrl+Y", "neu"}, {"Ctrl+Z", "alt"}, {"Ctrl+Shift+Z", "neu"},
                 {"Ctrl+Z", "alt"}, {"Ctrl+Z", ""},    {"Ctrl+Z", ""},    {"Ctrl+Y", "alt"}};
  for (const Press& press : presses) {
    SCOPED_TRACE(press.keys);
    sim::PressKeys(Window(), press.keys);
    EXPECT_EQ(CellAt(0, 1).GetContentText(), press.text);
    EXPECT_EQ(FormulaBar(), press.text);
  }
}

TEST_F(UndoRedoKeys, ThePickersAndTheSummaryFollowAStep) {
  SetCellContent(CellAt(0, 1), "4");
  ActiveSheet().SetSelection(std::make_unique<CellAddress>(ActiveSheet(), 0, 1));
  FocusGrid();
  // There are three steps: content 4, font size 24, content 6. The first undo brings the sum back
  // to 4, the second the picker back to 10, and the redo brings 24 again.
  SetFontSize(ActiveSheet(), 24);
  SetCellContent(CellAt(0, 1), "6");
  sim::PressKeys(Window(), "Ctrl+Z");
  EXPECT_EQ(main.GetSummaryBox().Texts()[2], " \u03a34");
  sim::PressKeys(Window(), "Ctrl+Z");
  EXPECT_EQ(main.GetFontSizePicker().GetFontSize(), 10);
  sim::PressKeys(Window(), "Ctrl+Y");
  EXPECT_EQ(main.GetFontSizePicker().GetFontSize(), 24);
}

TEST_F(UndoRedoKeys, TypedCellComesBackEmptyAndItsDependantFollows) {
  // B1 doubles A1. Typing 21 into A1 gives 42, and undoing empties A1, so B1 falls to 0.
  CellAt(1, 1).SetContent("=A1*2");
  FocusGrid();
  sim::TypeText(Window(), "21");
  sim::PressKeys(Window(), "Return");
  ASSERT_EQ(CellAt(1, 1).GetDisplayText(), "42");
  sim::PressKeys(Window(), "Ctrl+Z");
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "");
  EXPECT_EQ(CellAt(1, 1).GetDisplayText(), "0");
}

TEST_F(UndoRedoKeys, UndoWhileEditingDropsTheEditOnly) {
  SetCellContent(CellAt(0, 1), "fest");
  FocusGrid();
  sim::TypeText(Window(), "x");
  ASSERT_TRUE(ActiveSheet().IsEditing());
  // Undo during an edit only cancels the typed text; the step that stored "fest" stays in the
  // history.
  sim::PressKeys(Window(), "Ctrl+Z");
  EXPECT_FALSE(ActiveSheet().IsEditing());
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "fest");
  EXPECT_TRUE(HistoryOf(main.GetWorkbook())->CanUndo());
}

TEST_F(UndoRedoKeys, UndoOfADeletedSheetShowsItAgain) {
  Workbook& book = main.GetWorkbook();
  Sheet& second = book.AddSheet();
  second.SetName("Zwei");
  {
    // The deletion happens while an UndoSheets for the book exists. Ctrl+Z afterwards must restore
    // the sheet at index 1 under its name.
    UndoSheets undo(book);
    book.DeleteSheet(&second);
  }
  FocusGrid();
  sim::PressKeys(Window(), "Ctrl+Z");
  ASSERT_EQ(book.GetSheetCount(), 2);
  EXPECT_EQ(book.GetSheet(1).GetName(), "Zwei");
}

TEST_F(UndoRedoKeys, CopiedBlockIsForgottenByAStepTakenBackButNotByNothingToUndo) {
  main.GetCellClipboard().Remember(std::make_unique<CellRange>(ActiveSheet(), 0, 1, 1, 2));
  FocusGrid();
  // With an empty history, Ctrl+Z keeps the copied block; once there is a step, undoing it drops
  // the copy source.
  sim::PressKeys(Window(), "Ctrl+Z");
  EXPECT_NE(main.GetCopySource(), nullptr);
  SetCellContent(CellAt(0, 1), "1");
  sim::PressKeys(Window(), "Ctrl+Z");
  EXPECT_EQ(main.GetCopySource(), nullptr);
}

TEST_F(UndoRedoKeys, NewWorkbookStartsAFreshHistory) {
  SetCellContent(CellAt(0, 1), "1");
  ASSERT_TRUE(HistoryOf(main.GetWorkbook())->CanUndo());
  testing_support::ScriptedDialogs dialogs;
  // Answers No to the yes/no/cancel question that NewWorkbook asks about the changed workbook.
  dialogs.yesNoCancel.push_back(platform::Answer::No);  // drop the changed workbook
  main.NewWorkbook();
  FocusGrid();
  sim::PressKeys(Window(), "Ctrl+Z");
  EXPECT_FALSE(HistoryOf(main.GetWorkbook())->CanUndo());
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "");
}

}  // namespace
}  // namespace tablyx
