/*
 * Checks that undo and redo of grid edits step back whole user actions and refresh what is shown.
 * The fixture reuses GridTest's grid and host and reads the workbook's undo history through
 * HistoryOf. UndoOrRedo(grid, false) undoes and true redoes; each returns false when no step is
 * left.
 */
#include "features/undo_redo.h"

#include <gtest/gtest.h>

#include "commands/undo_history.h"
#include "tests/grid/grid_fixture.h"

namespace tablyx::testing {
namespace {

class UndoRedoTest : public GridTest {
 protected:
  UndoRedoTest() { grid.PaintAll(); }
  UndoHistory& History() { return *HistoryOf(host.workbook); }
};

TEST_F(UndoRedoTest, BoundaryDragsAreOneStepEachWhateverTheMoves) {
  // Dragging the boundary below row 1 from y 37 to 60 makes it 18 + 23 = 41 high. The column
  // boundary at x 141 dragged to 90 shrinks column A from 100 to 49.
  input().MouseMove(10, 37);
  input().MouseDown(10, 37);
  for (int y = 40; y <= 60; y += 5) input().MouseMove(10, y);
  input().EndMouse();
  input().MouseMove(141, 9);
  input().MouseDown(141, 9);
  input().MouseMove(120, 9);
  input().MouseMove(90, 9);
  input().EndMouse();
  ASSERT_EQ(sheet().GetRowHeight(1), 41);
  ASSERT_EQ(sheet().FindColumnWidth(0), 49);
  EXPECT_EQ(History().GetStepCount(), 2u);

  // Undo takes the last step first: the column width comes back before the row height.
  EXPECT_TRUE(UndoOrRedo(grid, false));
  EXPECT_EQ(sheet().FindColumnWidth(0), 100);
  EXPECT_EQ(sheet().GetRowHeight(1), 41);
  EXPECT_EQ(grid.Geometry().ColumnAt(139), 0);  // the grid was rebuilt with the old width
  EXPECT_TRUE(UndoOrRedo(grid, false));
  EXPECT_EQ(sheet().GetRowHeight(1), 18);
  EXPECT_FALSE(UndoOrRedo(grid, false));
  EXPECT_TRUE(UndoOrRedo(grid, true));
  EXPECT_EQ(sheet().GetRowHeight(1), 41);
}

TEST_F(UndoRedoTest, UndoRepaintsTheCellAndShowsItInTheFormulaBarAndSummary) {
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 0, 1));
  Type("7");
  input().KeyUp(platform::Key::Return);
  ASSERT_EQ(CellAt(0, 1).GetDisplayText(), "7");
  // Inside A1, clear of its grid lines.
  auto inked = [&] {
    for (int x = 42; x < 139; ++x)
      for (int y = 20; y < 35; ++y)
        if (At(x, y) != 0xffffffu) return true;
    return false;
  };
  // With the selection moved out of view, the undo itself must repaint A1.
  SelectOutOfView();
  ASSERT_TRUE(UndoOrRedo(grid, false));
  EXPECT_FALSE(inked());
  ASSERT_TRUE(UndoOrRedo(grid, true));
  EXPECT_TRUE(inked());

  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 0, 1));
  ASSERT_TRUE(UndoOrRedo(grid, false));
  // Once A1 is selected again, the formula bar and summary follow the undone and redone value.
  EXPECT_EQ(host.formulaBar, "");
  EXPECT_EQ(host.sum, 0);
  ASSERT_TRUE(UndoOrRedo(grid, true));
  EXPECT_EQ(host.formulaBar, "7");
  EXPECT_EQ(host.sum, 7);
  EXPECT_EQ(host.count, 1);
}

}  // namespace
}  // namespace tablyx::testing
