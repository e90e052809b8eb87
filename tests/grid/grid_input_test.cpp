#include <gtest/gtest.h>

#include <string>

#include "tests/grid/grid_fixture.h"
#include "tests/io/image/test_images.h"
#include "tests/io/temp_dir.h"

namespace tablyx::testing {
namespace {

using platform::Key;

class GridInputTest : public GridTest {
 protected:
  GridInputTest() { grid.PaintAll(); }
  std::string Active() const {
    const Range& selection = host.workbook.GetActiveSheet().GetSelection();
    return selection.GetText();
  }
};

TEST_F(GridInputTest, PointingInsertsReferencesIntoAFormula) {
  Type("=1+");
  input().MouseMove(XOf(2), YOf(3));
  input().MouseDown(XOf(2), YOf(3));
  EXPECT_EQ(sheet().GetEditText(), "=1+C3");
  input().MouseMove(XOf(3), YOf(5));
  EXPECT_EQ(sheet().GetEditText(), "=1+C3:D5");
  input().EndMouse();
  Type("*2");
  EXPECT_EQ(sheet().GetEditText(), "=1+C3:D5*2");
  EXPECT_EQ(Active(), "A1");  // pointing never moves the selection
  input().KeyUp(Key::Return);
  EXPECT_FALSE(sheet().IsEditing());
  EXPECT_TRUE(CellAt(0, 1).HasFormula());
  EXPECT_EQ(Active(), "A2");
}

TEST_F(GridInputTest, EscapeDropsTheTypedText) {
  CellAt(0, 1).SetContent("alt");
  grid.PaintAll();
  platform::Image before(100, 18);
  before.DrawImage(canvas(), -40, -18);
  auto differences = [&] {
    int differing = 0;
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 100; ++x) differing += At(40 + x, 18 + y) != before.PixelAt(x, y);
    return differing;
  };
  Type("abc");
  EXPECT_GT(differences(), 0);  // the editor covers the cell
  input().KeyUp(Key::Escape);
  EXPECT_FALSE(sheet().IsEditing());
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "alt");
  grid.Present();
  EXPECT_EQ(differences(), 0);
}

TEST_F(GridInputTest, BackspaceAndDoubleClickEdit) {
  CellAt(1, 1).SetContent("sechs");
  Type("x");
  Type("yz");
  input().KeyUp(Key::Backspace);
  EXPECT_EQ(sheet().GetEditText(), "xy");
  input().KeyDown(Key::Right);
  EXPECT_EQ(CellAt(0, 1).GetContentText(), "xy");
  EXPECT_EQ(host.formulaBar, "sechs");
  input().StartEditing();
  EXPECT_EQ(sheet().GetEditText(), "sechs");
}

struct MoveCase {
  const char* what;
  int32_t hiddenColumn, hiddenRow;  // -1: none
  int32_t startColumn, startRow;
  Key key;
  const char* expected;
};

TEST_F(GridInputTest, MovesSkipHiddenRowsAndColumnsAndStopAtTheEdges) {
  const MoveCase cases[] = {
      {"up in row 1", -1, -1, 0, 1, Key::Up, "A1"},
      {"left in column A", -1, -1, 0, 1, Key::Left, "A1"},
      {"right over hidden B from row 1", 1, -1, 0, 1, Key::Right, "C1"},
      {"right over hidden B", 1, -1, 0, 2, Key::Right, "C2"},
      {"down over hidden 2 from row 1", -1, 2, 0, 1, Key::Down, "A3"},
      {"left into hidden A stays", 0, -1, 1, 1, Key::Left, "B1"},
      {"down in a hidden column", 1, -1, 1, 1, Key::Down, "B2"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestHost fresh;
    GridView view(fresh, window, 0, 0, 800, 600);
    fresh.grid = &view;
    Sheet& s = fresh.workbook.GetActiveSheet();
    if (c.hiddenColumn >= 0) s.GetColumn(c.hiddenColumn).SetWidth(0);
    if (c.hiddenRow >= 0) s.GetRow(c.hiddenRow).SetHeight(0);
    s.SetSelection(std::make_unique<CellAddress>(s, c.startColumn, c.startRow));
    view.PaintAll();
    view.Input().KeyDown(c.key);
    EXPECT_EQ(s.GetSelection().GetText(), c.expected);
  }
}

TEST_F(GridInputTest, SelectionChangesShowTheActiveCellInTheFormulaBar) {
  CellAt(0, 2).SetContent("2");
  input().KeyUp(Key::Return);
  EXPECT_EQ(host.formulaBar, "2");
  EXPECT_EQ(host.sum, 2);
  EXPECT_EQ(host.count, 1);
  input().KeyUp(Key::Tab);
  EXPECT_EQ(Active(), "B2");
  EXPECT_EQ(host.formulaBar, "");
  Click(XOf(0), YOf(2));
  EXPECT_EQ(host.formulaBar, "2");
}

TEST_F(GridInputTest, ReturnInTheLastFullRowScrollsByWholeRows) {
  // Cell area 582 high: rows 1 to 32 fit, row 33 is cut.
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 0, 31));
  input().KeyUp(Key::Return);
  EXPECT_EQ(sheet().GetTopRow(), 1);
  input().KeyUp(Key::Return);
  EXPECT_EQ(Active(), "A33");
  EXPECT_EQ(sheet().GetTopRow(), 2);
  EXPECT_EQ(sheet().GetPaintedTopRow(), 2);
  input().KeyUp(Key::Return);
  EXPECT_EQ(sheet().GetTopRow(), 3);
  for (int i = 0; i < 3; ++i) input().KeyDown(Key::Up);
  EXPECT_EQ(Active(), "A31");
  EXPECT_EQ(sheet().GetTopRow(), 3);
  for (int i = 0; i < 29; ++i) input().KeyDown(Key::Up);
  EXPECT_EQ(Active(), "A2");
  EXPECT_EQ(sheet().GetTopRow(), 2);
}

TEST_F(GridInputTest, TabInTheLastFullColumnScrollsByWholeColumns) {
  // Cell area 759 wide: A to G fit, H is cut.
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 6, 1));
  input().KeyUp(Key::Tab);
  EXPECT_EQ(Active(), "H1");
  EXPECT_EQ(sheet().GetLeftColumn(), 1);
  EXPECT_EQ(grid.Geometry().LeftColumn(), 1);
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 1, 1));
  input().KeyDown(Key::Left);
  EXPECT_EQ(sheet().GetLeftColumn(), 0);
}

TEST_F(GridInputTest, WheelScrollsRowsNeverAboveRowOne) {
  input().Wheel(-5);
  EXPECT_EQ(sheet().GetTopRow(), 6);
  EXPECT_EQ(grid.Geometry().TopRow(), 6);
  input().Wheel(2);
  EXPECT_EQ(sheet().GetTopRow(), 4);
  input().Wheel(100);
  EXPECT_EQ(sheet().GetTopRow(), 1);
  grid.ScrollColumns(-1);
  EXPECT_EQ(sheet().GetLeftColumn(), 0);
  grid.ScrollColumns(1);
  EXPECT_EQ(sheet().GetLeftColumn(), 1);
}

TEST_F(GridInputTest, ColumnBoundaryDragToWidthZeroHidesTheColumn) {
  input().MouseMove(141, 9);  // near the boundary after A
  EXPECT_EQ(At(140, 5), 0xff0000u);  // the band marks it
  input().MouseDown(141, 9);
  input().MouseMove(90, 9);
  EXPECT_EQ(sheet().FindColumnWidth(0), 49);
  input().MouseMove(-300, 9);  // past the canvas: the nearest edge pixel
  input().EndMouse();
  EXPECT_EQ(sheet().FindColumnWidth(0), 0);
  EXPECT_EQ(grid.Geometry().ColumnAt(41), 1);
  // B now starts at the header; keyboard moves skip A.
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 1, 1));
  input().KeyDown(Key::Left);
  EXPECT_EQ(Active(), "B1");
}

TEST_F(GridInputTest, RowBoundaryLightsWhileTheMouseIsNearIt) {
  input().MouseMove(10, 37);
  EXPECT_EQ(At(5, 35), 0xff0000u);  // a 3-pixel band around the line under row 1
  EXPECT_EQ(At(5, 37), 0xff0000u);
  EXPECT_EQ(At(5, 38), 0xeeeeeeu);
  input().MouseMove(10, 45);
  EXPECT_EQ(At(5, 36), 0xddddddu);
  input().MouseMove(10, 54);
  EXPECT_EQ(At(5, 54), 0xff0000u);
  input().MouseMove(300, 300);  // leaving the header wipes the band
  EXPECT_EQ(At(5, 54), 0xddddddu);
}

TEST_F(GridInputTest, RowBoundaryDragResizesTheRow) {
  input().MouseMove(10, 37);
  input().MouseDown(10, 37);
  input().MouseMove(10, 50);
  input().MouseMove(10, 60);
  input().EndMouse();
  EXPECT_EQ(sheet().GetRowHeight(1), 41);
  EXPECT_EQ(grid.Geometry().RowAt(58), 1);
  EXPECT_EQ(grid.Geometry().RowAt(59), 2);
  // Clicking the header away from a boundary does nothing.
  input().MouseMove(10, 100);
  input().MouseDown(10, 100);
  input().MouseMove(10, 140);
  input().EndMouse();
  EXPECT_EQ(sheet().GetRowHeight(3), 18);
}

TEST_F(GridInputTest, DragSelectsABlockWithItsSumAndCount) {
  CellAt(1, 2).SetContent("1");
  CellAt(2, 3).SetContent("2");
  input().MouseMove(XOf(1), YOf(2));
  input().MouseDown(XOf(1), YOf(2));
  EXPECT_EQ(host.sum, 1);
  EXPECT_EQ(host.count, 1);
  EXPECT_EQ(host.formulaBar, "1");
  input().MouseMove(XOf(2), YOf(3));
  EXPECT_EQ(Active(), "B2:C3");
  EXPECT_EQ(host.sum, 3);
  EXPECT_EQ(host.count, 4);
  // Dragged past the canvas the selection stops at the last cell shown.
  input().MouseMove(5000, -40);
  input().MouseMove(5000, 5000);
  input().EndMouse();
  EXPECT_EQ(Active(), "B2:H33");
}

TEST_F(GridInputTest, ShiftAndTheArrowsStretchTheSelectionFromWhereItStarted) {
  CellAt(0, 1).SetContent("1");
  CellAt(0, 2).SetContent("2");
  CellAt(1, 3).SetContent("4");
  grid.PaintAll();
  const int shift = platform::kShift;
  input().KeyDown(Key::Down, shift);
  EXPECT_EQ(Active(), "A1:A2");
  EXPECT_EQ(host.sum, 3);
  EXPECT_EQ(host.count, 2);
  input().KeyDown(Key::Down, shift);
  input().KeyDown(Key::Right, shift);
  EXPECT_EQ(Active(), "A1:B3");
  EXPECT_EQ(host.sum, 7);
  EXPECT_EQ(host.count, 6);
  input().KeyDown(Key::Up, shift);
  EXPECT_EQ(Active(), "A1:B2");
  EXPECT_EQ(host.formulaBar, "1");  // the active cell stays where the stretch began

  // A plain arrow moves the active cell; the next stretch starts from there,
  // and stretching past its start turns the block round it.
  input().KeyDown(Key::Down);
  input().KeyDown(Key::Down);
  EXPECT_EQ(Active(), "A3");
  input().KeyDown(Key::Up, shift);
  input().KeyDown(Key::Up, shift);
  EXPECT_EQ(Active(), "A1:A3");
  input().KeyDown(Key::Up, shift);  // the sheet's edge stops it
  EXPECT_EQ(Active(), "A1:A3");
  input().KeyDown(Key::Right, shift);
  EXPECT_EQ(Active(), "A1:B3");

  // A block dragged with the mouse stretches from its far corner.
  input().MouseMove(XOf(2), YOf(2));
  input().MouseDown(XOf(2), YOf(2));
  input().MouseMove(XOf(3), YOf(4));
  input().EndMouse();
  input().KeyDown(Key::Right, shift);
  EXPECT_EQ(Active(), "C2:E4");
}

TEST_F(GridInputTest, PageKeysMoveTheCellAndTheViewByTheRowsShownWholeAndHomeGoesLeft) {
  sheet().GetRow(10).SetHeight(0);  // stepped over, not counted
  grid.PaintAll();
  // 32 whole rows of 18 pixels fit below the header of the 600-pixel canvas.
  input().KeyDown(Key::PageDown);
  EXPECT_EQ(Active(), "A34");
  EXPECT_EQ(sheet().GetTopRow(), 34);
  EXPECT_EQ(grid.Geometry().TopRow(), 34);
  input().KeyDown(Key::Right);
  input().KeyDown(Key::PageUp);
  EXPECT_EQ(Active(), "B1");
  EXPECT_EQ(sheet().GetTopRow(), 1);
  input().KeyDown(Key::PageUp);  // the sheet's top stops it
  EXPECT_EQ(Active(), "B1");

  input().KeyDown(Key::PageDown);
  input().KeyDown(Key::PageDown);
  input().KeyDown(Key::Home);
  EXPECT_EQ(Active(), "A66");  // the second page has no hidden row
  sheet().GetColumn(0).SetWidth(0);  // a hidden column A: Home stops at B
  input().KeyDown(Key::Right);
  input().KeyDown(Key::Right);
  input().KeyDown(Key::Home, platform::kControl);
  EXPECT_EQ(Active(), "B1");
  EXPECT_EQ(sheet().GetTopRow(), 1);
}

TEST_F(GridInputTest, PictureSelectedMovedAndResizedByHandles) {
  Picture& picture = AddSolidPicture(50, 30, 0xff00ff00, {&CellAt(1, 2), 10, 5}, {&CellAt(1, 3), 60, 17});
  grid.PaintAll();
  // A click on the picture selects it and moves it.
  input().MouseMove(170, 50);
  input().MouseDown(170, 50);
  EXPECT_EQ(sheet().GetSelectedPicture(), &picture);
  input().MouseMove(180, 55);
  input().EndMouse();
  EXPECT_EQ(picture.from.dx, 20);
  EXPECT_EQ(picture.from.dy, 10);
  EXPECT_EQ(picture.width, 50);
  // The bottom-right corner is now at (210, 76): within 6 pixels it resizes.
  input().MouseMove(215, 81);
  input().MouseDown(215, 81);
  input().MouseMove(225, 91);
  input().EndMouse();
  EXPECT_EQ(picture.width, 60);
  EXPECT_EQ(picture.height, 40);
  EXPECT_EQ(picture.from.dx, 20);
  // The top-left corner (160, 46): pulling it left grows the picture and moves its corner.
  input().MouseMove(156, 42);
  input().MouseDown(156, 42);
  input().MouseMove(146, 42);
  input().EndMouse();
  EXPECT_EQ(picture.width, 70);
  EXPECT_EQ(picture.from.dx, 10);
  // A click on empty cells deselects it and selects the cell.
  Click(XOf(5), YOf(20));
  EXPECT_EQ(sheet().GetSelectedPicture(), nullptr);
  EXPECT_EQ(Active(), "F20");
}

TEST_F(GridInputTest, DroppedFilesBecomePicturesAndUnreadableOnesAreTold) {
  TempDir dir;
  const std::string good = dir.Write("bild.png", MakePng(20, 10));
  const std::string bad = dir.Write("notiz.png", "keine Bilddaten");
  sheet().SetTopRow(4);
  input().FilesDropped({bad + "\n" + good});
  ASSERT_EQ(sheet().GetPictures().size(), 1u);
  const Picture& picture = *sheet().GetPictures().front();
  EXPECT_EQ(picture.fileName, "bild.png");
  EXPECT_EQ(picture.from.cell->GetRow(), 4);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages.front().find(bad), std::string::npos);
  EXPECT_EQ(host.messages.front().find(good), std::string::npos);
}

TEST_F(GridInputTest, DeleteClearsTheSelectionAndTheFormulaBar) {
  CellAt(1, 2).SetContent("5");
  CellAt(0, 1).SetContent("=SUMME(B1:B100)");
  sheet().SetSelection(std::make_unique<CellRange>(sheet(), 1, 1, 1, 1000000));
  sheet().GetActiveCell();  // the active cell may be made by showing it, the rest of the block not
  const size_t before = sheet().GetCellCount();
  host.formulaBar = "5";
  grid.ClearSelection();
  EXPECT_EQ(host.formulaBar, "");
  EXPECT_EQ(CellAt(0, 1).GetDisplayText(), "0");
  EXPECT_EQ(sheet().GetCellCount(), before);
}

TEST_F(GridInputTest, FormulaBarCommitStoresIntoTheActiveCell) {
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 2, 4));
  grid.CommitFormulaBar("=3*4");
  EXPECT_EQ(CellAt(2, 4).GetDisplayText(), "12");
}

}  // namespace
}  // namespace tablyx::testing
