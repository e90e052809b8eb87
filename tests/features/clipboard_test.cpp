/*
 * Exercises copy and paste on a real main window with the grid focused, through simulated Ctrl+C
 * and Ctrl+V. A copy puts the display values on the system clipboard and remembers the copied
 * block as the copy source. A paste uses that block, moving relative references, while it is still
 * valid, and otherwise types the clipboard text field by field. A second Clipboard object writes
 * as another program would, which must drop the copy source and its marquee.
 */
#include "features/clipboard.h"

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "model/cell.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/testing/simulate.h"
#include "tests/platform/scripted_dialogs.h"

namespace tablyx {
namespace {

namespace sim = platform::simulate;
using platform::Application;

class CopyPaste : public testing::Test {
 protected:
  CopyPaste() : main(false) {}

  // Events are processed after activating the window and after focusing the grid canvas, so that
  // the simulated key presses below reach the grid.
  void SetUp() override {
    ASSERT_TRUE(sim::ActivateWindow(main.GetWindowId()));
    Application::ProcessEvents();
    main.GetGrid().GetCanvas().SetFocus();
    Application::ProcessEvents();
  }

  Sheet& ActiveSheet() { return main.GetActiveSheet(); }
  Cell& CellAt(int32_t column, int32_t row) { return ActiveSheet().GetRow(row).GetCell(column); }
  // FindCell gives null for a cell never made, and that case reads as empty text, so an absent
  // cell and an empty one compare the same.
  std::string Content(int32_t column, int32_t row) {
    const Cell* cell = ActiveSheet().FindCell(column, row);
    return cell ? cell->GetContentText() : "";
  }
  void Select(int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow) {
    ActiveSheet().SetSelection(
        std::make_unique<CellRange>(ActiveSheet(), firstColumn, firstRow, lastColumn, lastRow));
  }
  void Press(const char* keys) { sim::PressKeys(main.GetWindowId(), keys); }
  // Events are processed after the write so the main window handles the clipboard's change notice
  // before the next step.
  void ForeignWrite(const std::string& text) {
    ASSERT_TRUE(other.SetText(text));
    Application::ProcessEvents();
  }
  // Black dashes along the top edge of B2 (its frame's pixels on the grid canvas).
  int MarqueeDashesOverB2() {
    const platform::Image& surface = main.GetGrid().GetCanvas().Surface();
    int dashes = 0;
    // Scans x 139 to 198 on row y=35 and counts a black pixel only when i%6 is 0, 1 or 2. A
    // three-on, three-off dash pattern in phase therefore gives 30 of the 60 positions.
    for (int i = 0; i < 60; ++i) dashes += surface.PixelAt(139 + i, 35) == 0x000000u && i % 6 < 3;
    return dashes;
  }

  MainWindow main;
  platform::Clipboard other;
};

// Row 1 of A1:C2 holds 1, 2 and =A1/2. The formula is copied as its value 0.5 and the empty cell
// as an empty field. Fields are separated by tabs and rows by CRLF, with no break after the last
// row.
TEST_F(CopyPaste, CopyWritesTabSeparatedValuesAndRemembersTheBlock) {
  const char* typed[2][3] = {{"1", "2", "=A1/2"}, {"1,5", "", "Text"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) CellAt(c, r + 1).SetContent(typed[r][c]);
  Select(0, 1, 2, 2);
  Press("Ctrl+C");
  EXPECT_EQ(main.GetClipboard().Text(), "1\t2\t0.5\r\n1,5\t\tText");
  ASSERT_NE(main.GetCopySource(), nullptr);
  EXPECT_EQ(main.GetCopySource()->GetText(), "A1:C2");
  EXPECT_FALSE(main.GetCellClipboard().ExpectsOwnChange()) << "our own change notice was handled";
  Select(4, 4, 4, 4);
  EXPECT_EQ(main.GetCopySource()->GetText(), "A1:C2") << "the copy is not the selection";
}

// B2 holds =A2+1. Pasting at F10 shifts the reference four columns and eight rows, to E10, and the
// content is rewritten with parentheses. The 30-dash marquee stays over B2 through both pastes.
TEST_F(CopyPaste, MarqueeStaysThroughPastesAndGoesOnAForeignChange) {
  CellAt(1, 2).SetContent("=A2+1");
  Select(1, 2, 1, 2);
  Press("Ctrl+C");
  Select(5, 10, 5, 10);
  // Redraws the grid so the marquee can be counted on the surface.
  main.GetGrid().Present();
  EXPECT_EQ(MarqueeDashesOverB2(), 30);
  Press("Ctrl+V");
  Press("Ctrl+V");
  EXPECT_EQ(Content(5, 10), "=(E10+1)");
  EXPECT_EQ(MarqueeDashesOverB2(), 30);
  // A write by the other clipboard drops the copy source, and the marquee disappears with it.
  ForeignWrite("fremd");
  EXPECT_EQ(main.GetCopySource(), nullptr);
  EXPECT_EQ(MarqueeDashesOverB2(), 0);
}

// B1:C1 is pasted at B2. The relative =A1 becomes =A2 and the absolute =$A$1 stays. The formula
// bar shows the new content of B2.
TEST_F(CopyPaste, BlockPasteMovesFormulasAndKeepsAbsoluteOnes) {
  CellAt(1, 1).SetContent("=A1");
  CellAt(2, 1).SetContent("=$A$1");
  Select(1, 1, 2, 1);
  Press("Ctrl+C");
  Select(1, 2, 1, 2);
  Press("Ctrl+V");
  EXPECT_EQ(Content(1, 2), "=A2");
  EXPECT_EQ(Content(2, 2), "=$A$1");
  EXPECT_EQ(ActiveSheet().GetSelection().GetText(), "B2:B2") << "a paste leaves the selection";
  EXPECT_EQ(main.GetControls().formulaBar->Text(), "=A2");
}

// The source block is on the first sheet. The paste writes C3 of the active second sheet, and the
// first sheet gains no cell there.
TEST_F(CopyPaste, BlockPasteFromAnotherSheetGoesToTheActiveOne) {
  Sheet& first = ActiveSheet();
  first.GetRow(1).GetCell(0).SetContent("Apfel");
  Select(0, 1, 0, 1);
  Press("Ctrl+C");
  Sheet& second = main.GetWorkbook().AddSheet();
  main.GetWorkbook().SetActiveSheet(&second);
  Select(2, 3, 2, 3);
  Press("Ctrl+V");
  EXPECT_EQ(Content(2, 3), "Apfel");
  EXPECT_EQ(first.FindCell(2, 3), nullptr);
}

// The text is typed from B2: a tab moves one column and a line break one row. =A1 lands in C3 as
// typed, without any moved reference.
TEST_F(CopyPaste, ForeignTextIsTypedFieldByField) {
  ForeignWrite("x\ty\nz\t=A1\n");
  CellAt(1, 4).SetContent("bleibt");
  Select(1, 2, 1, 2);
  Press("Ctrl+V");
  EXPECT_EQ(Content(1, 2), "x");
  EXPECT_EQ(Content(2, 2), "y");
  EXPECT_EQ(Content(1, 3), "z");
  EXPECT_EQ(Content(2, 3), "=A1");
  EXPECT_EQ(Content(1, 4), "bleibt") << "the trailing line break empties nothing";
}

// A paste during an in-cell edit, and a paste with the formula bar focused, must both leave A1's
// content alone.
TEST_F(CopyPaste, PasteChangesNothingWhileEditingOrInTheFormulaBar) {
  Select(0, 1, 0, 1);
  ForeignWrite("fremd");
  CellAt(0, 1).SetContent("alt");
  ActiveSheet().BeginEdit("neu");
  Press("Ctrl+V");
  EXPECT_EQ(Content(0, 1), "alt");
  ActiveSheet().EndEdit();

  main.GetControls().formulaBar->SetFocus();
  Application::ProcessEvents();
  ASSERT_TRUE(main.GetControls().formulaBar->HasFocus());
  Press("Ctrl+V");
  EXPECT_EQ(Content(0, 1), "alt");
}

// Forget on another sheet keeps the copy source, while Forget on the copied sheet before its
// deletion clears it. A later paste then falls back to the clipboard text. A new workbook also
// clears the source once the unsaved-work question is answered.
TEST_F(CopyPaste, DeletedSheetOrNewWorkbookLeavesNoCopySource) {
  Sheet& copied = main.GetWorkbook().AddSheet();
  main.GetWorkbook().SetActiveSheet(&copied);
  CellAt(0, 1).SetContent("weg");
  Select(0, 1, 0, 1);
  Press("Ctrl+C");
  Sheet& first = main.GetWorkbook().GetSheet(0);
  main.GetWorkbook().SetActiveSheet(&first);

  main.GetCellClipboard().Forget(&first);  // another sheet goes: the copy stays
  ASSERT_NE(main.GetCopySource(), nullptr);
  main.GetCellClipboard().Forget(&copied);
  main.GetWorkbook().DeleteSheet(&copied);
  EXPECT_EQ(main.GetCopySource(), nullptr);
  Select(3, 3, 3, 3);
  Press("Ctrl+V");
  EXPECT_EQ(Content(3, 3), "weg") << "the clipboard's text is what remains";

  CellAt(0, 1).SetContent("neu");
  Select(0, 1, 0, 1);
  Press("Ctrl+C");
  testing_support::ScriptedDialogs dialogs;
  dialogs.yesNoCancel.push_back(platform::Answer::No);  // the paste is unsaved work: drop it
  main.NewWorkbook();
  // Exactly one question is asked before the new workbook replaces the old one.
  EXPECT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(main.GetCopySource(), nullptr);
}

TEST_F(CopyPaste, CopySourceOfAVanishedSheetIsNeverUsed) {
  // A sheet deleted without the hook: paste finds it gone and takes the text.
  Sheet& copied = main.GetWorkbook().AddSheet();
  main.GetWorkbook().SetActiveSheet(&copied);
  CellAt(0, 1).SetContent("=1+1");
  Select(0, 1, 0, 1);
  Press("Ctrl+C");
  // No Forget call precedes this delete. The clipboard text holds the display value 2, so that is
  // what the paste types, and the source ends up cleared.
  main.GetWorkbook().DeleteSheet(&copied);
  Select(1, 1, 1, 1);
  Press("Ctrl+V");
  EXPECT_EQ(Content(1, 1), "2");
  EXPECT_EQ(main.GetCopySource(), nullptr);
}

// The refused write makes the copy fail. No source is kept and no own change is expected, so the
// next foreign write is taken as foreign and its text is pasted into D1.
TEST_F(CopyPaste, FailedCopyLeavesNoCopySource) {
  CellAt(0, 1).SetContent("=B1");
  CellAt(3, 1).SetContent("vorher");
  Select(0, 1, 0, 1);
  sim::RefuseClipboardWrites(true);
  Press("Ctrl+C");
  sim::RefuseClipboardWrites(false);
  EXPECT_EQ(main.GetCopySource(), nullptr);
  EXPECT_FALSE(main.GetCellClipboard().ExpectsOwnChange());
  // The next foreign change is not taken for our own, and the paste takes its text.
  ForeignWrite("fremd");
  Select(3, 1, 3, 1);
  Press("Ctrl+V");
  EXPECT_EQ(Content(3, 1), "fremd");
}

}  // namespace
}  // namespace tablyx
