/*
 * Exercises the main window through one MainWindow per test and short helpers that reach its
 * window, active sheet, formula bar and grid canvas. Layout tests resize the window and compare
 * each control's box with a table. Input tests first activate the window and move focus, then send
 * simulated text, keys and mouse events, and check cells, selection and focus.
 * Application::ProcessEvents follows each focus or window change so that queued events are handled
 * before the checks.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include "app/window_layout.h"
#include "model/cell.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/testing/simulate.h"

namespace tablyx {
namespace {

namespace sim = platform::simulate;
using platform::Application;

// Position and size of a control; the defaulted == compares all four fields, and the stream
// operator lets gtest print a mismatch as "x,y wxh".
struct Box {
  int x, y, width, height;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << b.x << "," << b.y << " " << b.width << "x" << b.height;
}

// Reads the four geometry values from any control, so canvases, text fields and buttons are all
// checked against the same kind of table.
Box BoxOf(const platform::Control& control) {
  return {control.X(), control.Y(), control.Width(), control.Height()};
}

class MainWindowTest : public testing::Test {
 protected:
  // Every test in this fixture starts from a fresh window built with false as its only argument.
  MainWindowTest() : main(false) {}

  platform::Window& Window() { return main.GetWindowId(); }
  Sheet& ActiveSheet() { return main.GetActiveSheet(); }
  platform::TextField& FormulaBar() { return *main.GetControls().formulaBar; }
  platform::Canvas& GridCanvas() { return main.GetGrid().GetCanvas(); }
  // Takes the column first and the row second, while the sheet is reached row first; rows count
  // from 1 and columns from 0, so (0, 1) is A1.
  Cell& CellAt(int32_t column, int32_t row) { return ActiveSheet().GetRow(row).GetCell(column); }
  void Select(int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow) {
    ActiveSheet().SetSelection(
        std::make_unique<CellRange>(ActiveSheet(), firstColumn, firstRow, lastColumn, lastRow));
  }
  void Activate() {
    ASSERT_TRUE(sim::ActivateWindow(Window()));
    Application::ProcessEvents();
  }
  // Focus changes only take effect once events are processed, so HasFocus is checked after
  // ProcessEvents.
  void FocusFormulaBar() {
    FormulaBar().SetFocus();
    Application::ProcessEvents();
    ASSERT_TRUE(FormulaBar().HasFocus());
  }

  MainWindow main;
};

TEST_F(MainWindowTest, ControlsFollowTheWindowSize) {
  struct Case {
    int w, h;
    Box grid, tabBar, summary, formulaBar, about;
  };
  // Each case gives a window width and height and the expected boxes. Worked from these numbers:
  // the grid is h - 60 high below a 40-pixel top area, the tab bar is w - 180 wide at y = h - 20,
  // the summary sits at x = w - 130, the formula bar is w - 20 wide and the about button is at x =
  // w - 18. At 300x200 that gives 140, 120, 170, 280 and 282. Widths and heights stop at 0, but
  // positions may go negative.
  const Case cases[] = {
      {300, 200, {0, 40, 300, 140}, {35, 180, 120, 20}, {170, 180, 130, 20}, {40, 20, 280, 20},
       {282, 2, 16, 16}},
      {1280, 760, {0, 40, 1280, 700}, {35, 740, 1100, 20}, {1150, 740, 130, 20},
       {40, 20, 1260, 20}, {1262, 2, 16, 16}},
      // Smaller than the controls: sizes stop at 0, nothing is drawn outside.
      {100, 30, {0, 40, 100, 0}, {35, 10, 0, 20}, {-30, 10, 130, 20}, {40, 20, 80, 20},
       {82, 2, 16, 16}},
      {0, 0, {0, 40, 0, 0}, {35, -20, 0, 20}, {-130, -20, 130, 20}, {40, 20, 0, 20},
       {-18, 2, 16, 16}},
  };
  for (const Case& c : cases) {
    Window().Resize(c.w, c.h);
    EXPECT_EQ(BoxOf(GridCanvas()), c.grid) << c.w << "x" << c.h;
    EXPECT_EQ(BoxOf(main.GetTabBar().GetCanvas()), c.tabBar) << c.w << "x" << c.h;
    EXPECT_EQ(BoxOf(main.GetSummaryBox().GetCanvas()), c.summary) << c.w << "x" << c.h;
    EXPECT_EQ(BoxOf(FormulaBar()), c.formulaBar) << c.w << "x" << c.h;
    EXPECT_EQ(BoxOf(*main.GetControls().aboutButton), c.about) << c.w << "x" << c.h;
    // The grid's drawing surface is compared with the canvas box, so the surface must be resized
    // along with the canvas.
    EXPECT_EQ(GridCanvas().Surface().Width(), c.grid.width);
    EXPECT_EQ(GridCanvas().Surface().Height(), c.grid.height);
  }
}

TEST_F(MainWindowTest, FixedControlsSitWhereTheLayoutSays) {
  const auto& controls = main.GetControls();
  // These controls have fixed boxes that do not depend on the window size. The 16-pixel buttons
  // sit 2 pixels inside their 20-pixel slots.
  const std::pair<const platform::Control*, Box> cases[] = {
      {controls.newButton.get(), {2, 2, 16, 16}},
      {controls.openButton.get(), {22, 2, 16, 16}},
      {controls.saveButton.get(), {42, 2, 16, 16}},
      {controls.fontNamePicker.get(), {80, 0, 100, 20}},
      {controls.boldButton.get(), {182, 2, 16, 16}},
      {controls.strikeButton.get(), {242, 2, 16, 16}},
      {controls.alignTopButton.get(), {262, 2, 16, 16}},
      {controls.alignRightButton.get(), {362, 2, 16, 16}},
      {controls.fontSizePicker.get(), {380, 0, 40, 20}},
      {controls.borderPicker.get(), {420, 0, 40, 20}},
      {controls.filterButton.get(), {462, 2, 16, 16}},
      {controls.formulaLabel.get(), {0, 20, 40, 20}},
  };
  for (const auto& [control, box] : cases) EXPECT_EQ(BoxOf(*control), box);
}

TEST(WindowTitleTest, FileNameFollowedByTheProgram) {
  EXPECT_EQ(WindowTitle("Unbenannt"), "Unbenannt - Tablyx 0.16");
  EXPECT_EQ(WindowTitle("/home/anna/Haushalt 2016.xlsx"), "Haushalt 2016.xlsx - Tablyx 0.16");
  EXPECT_EQ(WindowTitle("C:\\Daten\\liste.csv"), "liste.csv - Tablyx 0.16");
}

TEST_F(MainWindowTest, OpensOnAnEmptyWorkbookUnderItsTitle) {
  // A fresh window opens a one-sheet workbook named in the title, with German as the language and
  // a non-empty list of font families.
  EXPECT_EQ(Window().Title(), "Unbenannt - Tablyx 0.16");
  EXPECT_EQ(main.GetWorkbook().GetName(), "Unbenannt");
  EXPECT_EQ(main.GetWorkbook().GetSheetCount(), 1);
  EXPECT_EQ(ActiveSheet().GetName(), "Tabellenblatt");
  EXPECT_EQ(main.GetLanguage(), Language::DE);
  EXPECT_FALSE(main.GetFontFamilies().empty());
}

TEST_F(MainWindowTest, ReturnInTheFormulaBarStoresItsText) {
  Activate();
  FocusFormulaBar();
  sim::TypeText(Window(), "=1+2");
  sim::PressKeys(Window(), "Return");
  EXPECT_TRUE(CellAt(0, 1).HasFormula());
  EXPECT_EQ(CellAt(0, 1).GetDisplayText(), "3");
  EXPECT_TRUE(GridCanvas().HasFocus());
}

TEST_F(MainWindowTest, ReturnInTheFormulaBarCommitsAndMovesWhenTheKeyComesUpInTheGrid) {
  // On a desktop the press reaches the formula bar and, the focus having
  // moved, the release reaches the grid: that is where the edit ends.
  Activate();
  FocusFormulaBar();
  sim::TypeText(Window(), "=1+2");
  // Press and release are sent separately, so the release arrives after focus has moved. The edit
  // must be committed, editing ended and the selection moved from A1 to A2.
  sim::KeyDown(Window(), "Return");
  sim::KeyUp(Window(), "Return");
  EXPECT_EQ(CellAt(0, 1).GetDisplayText(), "3");
  EXPECT_FALSE(ActiveSheet().IsEditing());
  EXPECT_EQ(ActiveSheet().GetSelection().GetText(), "A2");
}

TEST_F(MainWindowTest, TheReturnThatClosedADialogDoesNotMoveTheActiveCell) {
  Activate();
  // Gives the grid focus as it gets it when a dialog closes. A lone KeyUp must not move the
  // selection; only a full Return press does.
  sim::FocusAsWindowReturns(GridCanvas());
  sim::KeyUp(Window(), "Return");  // pressed in the dialog, released here
  EXPECT_EQ(ActiveSheet().GetSelection().GetText(), "A1");
  sim::PressKeys(Window(), "Return");  // the next Return is the grid's own
  EXPECT_EQ(ActiveSheet().GetSelection().GetText(), "A2");
  sim::PressKeys(Window(), "Return");
  EXPECT_EQ(ActiveSheet().GetSelection().GetText(), "A3");
}

TEST_F(MainWindowTest, TabInTheFormulaBarStoresItsTextToo) {
  Activate();
  FocusFormulaBar();
  sim::TypeText(Window(), "Summe");
  // Tab commits like Return: the text lands in A1 and focus goes back to the grid.
  sim::PressKeys(Window(), "Tab");
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "Summe");
  EXPECT_TRUE(GridCanvas().HasFocus());
}

TEST_F(MainWindowTest, ReturnWithTheGridFocusedLeavesTheFormulaBarAlone) {
  Activate();
  GridCanvas().SetFocus();
  Application::ProcessEvents();
  // Running the commit shortcut with the grid focused must not store anything, so A1 must still
  // not exist.
  main.RunShortcut(kCommitReturn);
  EXPECT_FALSE(ActiveSheet().IsEditing());
  EXPECT_EQ(ActiveSheet().FindCell(0, 1), nullptr);
}

TEST_F(MainWindowTest, DeleteInTheFormulaBarClearsTheSelectedCells) {
  // D3 adds A1 and B2. Clearing A1:B2 through Delete leaves D3 showing 0.
  CellAt(0, 1).SetContent("1");
  CellAt(1, 2).SetContent("2");
  CellAt(3, 3).SetContent("=A1+B2");
  Select(0, 1, 1, 2);
  Activate();
  FocusFormulaBar();
  sim::TypeText(Window(), "x");
  sim::PressKeys(Window(), "Delete");
  EXPECT_EQ(FormulaBar().Text(), "");
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "");
  EXPECT_EQ(CellAt(1, 2).GetContentText(), "");
  EXPECT_EQ(CellAt(3, 3).GetDisplayText(), "0");
  // The typed "x" went with the clearing: leaving the bar stores nothing.
  GridCanvas().SetFocus();
  Application::ProcessEvents();
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "");
}

TEST_F(MainWindowTest, FormulaBarFollowsTheSelectionAndStoresOnlyUserText) {
  CellAt(0, 1).SetContent("5");
  Select(0, 1, 0, 1);
  EXPECT_EQ(FormulaBar().Text(), "5");
  Activate();
  FocusFormulaBar();
  // The selection moves while the bar has the focus: it shows B1's content,
  // and leaving it must not write A1's old text into B1.
  ActiveSheet().SetSelection(std::make_unique<CellAddress>(ActiveSheet(), 1, 1));
  EXPECT_EQ(FormulaBar().Text(), "");
  GridCanvas().SetFocus();
  Application::ProcessEvents();
  // FindCell is checked first, so the comparison holds whether or not B1 exists, and B1 is not
  // reached through CellAt.
  EXPECT_EQ(ActiveSheet().FindCell(1, 1) ? CellAt(1, 1).GetContentText() : "", "");
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "5");

  FocusFormulaBar();
  // After the move, text typed into the bar is stored in B1, the cell now selected.
  sim::TypeText(Window(), "7");
  GridCanvas().SetFocus();
  Application::ProcessEvents();
  EXPECT_EQ(CellAt(1, 1).GetContentText(), "7");
}

TEST_F(MainWindowTest, PasteCopyAndFindKeysLeaveTheFormulaBarText) {
  platform::Clipboard clipboard;
  ASSERT_TRUE(clipboard.SetText("eingefügt"));
  Activate();
  FocusFormulaBar();
  sim::TypeText(Window(), "ab");
  // Each shortcut reaches the focused bar and must leave its typed text unchanged, even though the
  // clipboard holds other text.
  for (const char* keys : {"Ctrl+V", "Ctrl+C", "Ctrl+F"}) sim::PressKeys(Window(), keys);
  EXPECT_EQ(FormulaBar().Text(), "ab");
}

TEST_F(MainWindowTest, NewWorkbookEmptiesTheGridButKeepsTheTitle) {
  // A file title, a renamed sheet, a second sheet and a copied cell are set up first. New must
  // reset the workbook, the copy source and the formula bar, and keep the title.
  Window().SetTitle(WindowTitle("/tmp/Haushalt.xlsx"));
  CellAt(0, 1).SetContent("1");
  ActiveSheet().SetName("Januar");
  main.GetWorkbook().AddSheet();
  main.GetCellClipboard().Remember(std::make_unique<CellAddress>(ActiveSheet(), 0, 1));
  Activate();
  // Press and release land at (8, 8), the middle of the 16-pixel button.
  sim::MousePress(*main.GetControls().newButton, platform::MouseButton::Left, 8, 8);
  sim::MouseRelease(*main.GetControls().newButton, platform::MouseButton::Left, 8, 8);
  EXPECT_EQ(main.GetWorkbook().GetSheetCount(), 1);
  EXPECT_EQ(ActiveSheet().GetName(), "Tabellenblatt");
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "");
  EXPECT_EQ(main.GetCopySource(), nullptr);
  EXPECT_EQ(Window().Title(), "Haushalt.xlsx - Tablyx 0.16");
  EXPECT_EQ(FormulaBar().Text(), "");
}

TEST_F(MainWindowTest, OnlyAnotherProgramsClipboardChangeDropsTheCopyMarquee) {
  platform::Clipboard other;
  // Remember marks A1 as copied, and ExpectOwnChange makes the next clipboard change count as the
  // program's own. The first SetText keeps the copy source and clears that expectation; the second
  // one drops the copy source.
  main.GetCellClipboard().Remember(std::make_unique<CellAddress>(ActiveSheet(), 0, 1));
  main.GetCellClipboard().ExpectOwnChange();
  ASSERT_TRUE(other.SetText("eigene Kopie"));
  Application::ProcessEvents();
  EXPECT_NE(main.GetCopySource(), nullptr);
  EXPECT_FALSE(main.GetCellClipboard().ExpectsOwnChange());
  ASSERT_TRUE(other.SetText("fremd"));
  Application::ProcessEvents();
  EXPECT_EQ(main.GetCopySource(), nullptr);
}

TEST_F(MainWindowTest, HorizontalWheelScrollsColumnsNeverBeforeA) {
  // A horizontal wheel step moves the left column by one; two steps back from column 1 stop at 0.
  sim::Wheel(GridCanvas(), 0, 1);
  EXPECT_EQ(ActiveSheet().GetLeftColumn(), 1);
  sim::Wheel(GridCanvas(), 0, -1);
  sim::Wheel(GridCanvas(), 0, -1);
  EXPECT_EQ(ActiveSheet().GetLeftColumn(), 0);
}

TEST_F(MainWindowTest, ClosingTellsTheOwner) {
  Activate();
  int closed = 0;
  // Counts the callback, so the check can ensure that closing calls it exactly once after events
  // are processed.
  main.onClosed = [&] { ++closed; };
  Window().Close();
  Application::ProcessEvents();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace tablyx
