/*
 * Drives a MainWindow's find dialog with simulated key presses and button clicks, and checks which
 * cell the search selects. Before Ctrl+F, OpenFind activates the window and focuses the grid again
 * so that the shortcut reaches the main window. Search sets the field's text and clicks the button
 * that finds the next match. Results are read as the selection's address text, such as "B3".
 */
#include "features/find_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/main_window.h"
#include "model/cell.h"
#include "platform/application.h"
#include "platform/testing/simulate.h"

namespace tablyx {
namespace {

namespace sim = platform::simulate;
using platform::Application;

class FindDialogTest : public testing::Test {
 protected:
  FindDialogTest() : main(false) {}

  void SetUp() override {
    ASSERT_TRUE(sim::ActivateWindow(main.GetWindowId()));
    main.GetGrid().GetCanvas().SetFocus();
    Application::ProcessEvents();
  }

  Sheet& ActiveSheet() { return main.GetActiveSheet(); }
  // Column is zero-based and row is one-based, as in A1 notation: Type(1, 3, ...) fills B3.
  void Type(int32_t column, int32_t row, const char* text) { ActiveSheet().GetRow(row).GetCell(column).SetContent(text); }
  // As a user does: back in the grid, then Ctrl+F.
  FindDialog& OpenFind() {
    EXPECT_TRUE(sim::ActivateWindow(main.GetWindowId()));
    main.GetGrid().GetCanvas().SetFocus();
    Application::ProcessEvents();
    sim::PressKeys(main.GetWindowId(), "Ctrl+F");
    EXPECT_NE(main.findDialog, nullptr);
    return *main.findDialog;
  }
  void Search(FindDialog& dialog, const char* text) {
    dialog.GetWindow().SetFieldText(dialog.GetField(), text);
    ASSERT_TRUE(sim::ClickButton(dialog.GetWindow(), "N\u00e4chster"));
  }
  std::string Selected() { return ActiveSheet().GetSelection().GetText(); }
  // Flattens the summary box's surface row by row, so a before and an after image can be compared
  // as plain vectors.
  std::vector<platform::Colour> SummaryPixels() {
    const platform::Image& image = main.GetSummaryBox().GetCanvas().Surface();
    std::vector<platform::Colour> pixels;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) pixels.push_back(image.PixelAt(x, y));
    return pixels;
  }

  MainWindow main;
};

// The search starts after the current selection, A1, and goes row by row: B3 comes first, and the
// next step wraps round to A1.
TEST_F(FindDialogTest, NextFindsInReadingOrderAndWraps) {
  Type(0, 1, "Apfel");
  Type(1, 3, "Apfel");
  FindDialog& dialog = OpenFind();
  EXPECT_TRUE(dialog.GetWindow().IsOpen());
  Search(dialog, "pfel");
  EXPECT_EQ(Selected(), "B3");
  ASSERT_TRUE(sim::ClickButton(dialog.GetWindow(), "N\u00e4chster"));
  EXPECT_EQ(Selected(), "A1");
  ASSERT_TRUE(sim::ClickButton(dialog.GetWindow(), "N\u00e4chster"));
  EXPECT_EQ(Selected(), "B3");
}

TEST_F(FindDialogTest, ReturnInTheFieldFindsTheNextAndLeavesTheCellsAlone) {
  Type(0, 1, "Apfel");
  Type(1, 3, "Apfel");
  FindDialog& dialog = OpenFind();
  // Typing goes to the main window's id yet lands in the dialog's field, which has the focus after
  // Ctrl+F.
  sim::TypeText(main.GetWindowId(), "pfel");
  ASSERT_EQ(dialog.GetWindow().FieldText(dialog.GetField()), "pfel");
  sim::PressKeys(main.GetWindowId(), "Return");
  EXPECT_EQ(Selected(), "B3");
  sim::PressKeys(main.GetWindowId(), "Return");
  EXPECT_EQ(Selected(), "A1");
  EXPECT_EQ(dialog.GetWindow().FieldText(dialog.GetField()), "pfel");
  // Return only searched; A1's content is unchanged.
  EXPECT_EQ(ActiveSheet().FindCell(0, 1)->GetDisplayText(), "Apfel");
}

TEST_F(FindDialogTest, NoMatchOrEmptyTextLeavesTheSelection) {
  Type(0, 1, "Apfel");
  Type(2, 2, "=1+1");
  FindDialog& dialog = OpenFind();
  // "apfel" does not match "Apfel", so the search respects case. Neither "1+1" nor the empty text
  // matches, yet "2" finds C2, so the search looks at the shown value, not the formula.
  for (const char* text : {"apfel", "", "1+1"}) {
    Search(dialog, text);
    EXPECT_EQ(Selected(), "A1") << text;
  }
  Search(dialog, "2");
  EXPECT_EQ(Selected(), "C2");
}

TEST_F(FindDialogTest, FoundCellIsScrolledIntoViewAndShownInFormulaBarAndSummary) {
  // AE2000 is column 30, row 2000. A1's formula shows 42 too, so the second search wraps back to
  // it.
  Type(30, 2000, "42");
  Type(0, 1, "=2*21");
  const std::vector<platform::Colour> before = SummaryPixels();
  FindDialog& dialog = OpenFind();
  Search(dialog, "42");
  EXPECT_EQ(Selected(), "AE2000");
  EXPECT_EQ(main.GetControls().formulaBar->Text(), "42");
  EXPECT_NE(SummaryPixels(), before);
  const Sheet& sheet = ActiveSheet();
  // The view has scrolled so that the found cell's row and column lie between its top row and left
  // column and the cell itself.
  EXPECT_GT(sheet.GetTopRow(), 1);
  EXPECT_LE(sheet.GetTopRow(), 2000);
  EXPECT_GT(sheet.GetLeftColumn(), 0);
  EXPECT_LE(sheet.GetLeftColumn(), 30);

  Search(dialog, "42");  // wraps to A1, left of and above the view
  EXPECT_EQ(Selected(), "A1");
  EXPECT_EQ(main.GetControls().formulaBar->Text(), "=(2*21)");
  EXPECT_EQ(sheet.GetTopRow(), 1);
  EXPECT_EQ(sheet.GetLeftColumn(), 0);
}

TEST_F(FindDialogTest, OneDialogPerWindowAndItsCloseBoxForgetsTheText) {
  FindDialog& dialog = OpenFind();
  dialog.GetWindow().SetFieldText(dialog.GetField(), "Birne");
  // A second Ctrl+F returns the same dialog and keeps its text.
  EXPECT_EQ(&OpenFind(), &dialog);
  EXPECT_EQ(dialog.GetWindow().FieldText(dialog.GetField()), "Birne");
  dialog.GetWindow().Close();
  // The dialog is forgotten only once the close event has been processed.
  Application::ProcessEvents();
  EXPECT_EQ(main.findDialog, nullptr);
  FindDialog& again = OpenFind();
  EXPECT_EQ(again.GetWindow().FieldText(again.GetField()), "");
}

TEST_F(FindDialogTest, SearchCommitsAnEditFirst) {
  Type(0, 5, "Ziel");
  // The edit is open on the active cell, A1. The search commits it before moving to A5.
  ActiveSheet().BeginEdit("getippt");
  FindDialog& dialog = OpenFind();
  Search(dialog, "Ziel");
  EXPECT_EQ(Selected(), "A5");
  EXPECT_FALSE(ActiveSheet().IsEditing());
  EXPECT_EQ(ActiveSheet().FindCell(0, 1)->GetContentText(), "getippt");
}

}  // namespace
}  // namespace tablyx
