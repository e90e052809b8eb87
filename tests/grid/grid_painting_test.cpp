#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/cell_style.h"
#include "tests/grid/grid_fixture.h"

namespace tablyx::testing {
namespace {

constexpr platform::Colour kRed = 0x0000ff;  // 0xBBGGRR
constexpr platform::Colour kFrame = 0xff0000;

// Compares a box of the canvas with a white box holding text drawn at
// (left, top) of it in font 1: what a cell of that content must look like.
void ExpectTextBox(platform::Image& canvas, int x, int y, int w, int h, const std::string& text, int left, int top) {
  platform::Image expected(w, h);
  expected.Box(0, 0, w, h, 0xffffff);
  expected.Text(left, top, text, DefaultFont(), 0x000000);
  int differing = 0;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) differing += canvas.PixelAt(x + i, y + j) != expected.PixelAt(i, j);
  EXPECT_EQ(differing, 0) << "'" << text << "' at " << left << "," << top;
}

// The row number of a default-height row whose header box starts at canvas
// line y (the line above it is the header's separator): centred in 39 x 18.
void ExpectRowLabel(platform::Image& canvas, int y, const std::string& label) {
  const FontSpec* font = DefaultFont();
  const int w = platform::Image::TextWidth(label, font), h = platform::Image::TextHeight(label, font);
  platform::Image expected(39, 17);
  expected.Box(0, 0, 39, 17, 0xeeeeee);
  expected.Text((39 - w) / 2, (18 - h) / 2 - 1, label, font, 0);
  int differing = 0;
  for (int j = 0; j < 17; ++j)
    for (int i = 0; i < 39; ++i) differing += canvas.PixelAt(i, y + 1 + j) != expected.PixelAt(i, j);
  EXPECT_EQ(differing, 0) << label;
}

using GridPainting = GridTest;

TEST_F(GridPainting, NewSheetHeadersAndGridLines) {
  SelectOutOfView();
  grid.PaintAll();
  EXPECT_EQ(sheet().GetHeaderWidth(), 40);
  struct Case {
    const char* what;
    int x, y;
    platform::Colour colour;
  } cases[] = {
      {"row header rim", 40, 300, 0xdddddd},
      {"row header background", 2, 300, 0xeeeeee},
      {"line above row 1", 5, 18, 0xdddddd},
      {"line above row 2", 5, 36, 0xdddddd},
      {"column header top", 300, 0, 0xdddddd},
      {"column header bottom", 300, 18, 0xdddddd},
      {"column header background", 300, 2, 0xeeeeee},
      {"line left of B", 140, 5, 0xdddddd},
      {"first cell pixel", 41, 19, 0xffffff},
      {"grid line right of A", 140, 100, 0xeeeeee},
      {"grid line below row 1", 100, 36, 0xeeeeee},
      {"inside A1", 139, 35, 0xffffff},
  };
  for (const auto& c : cases) EXPECT_EQ(At(c.x, c.y), c.colour) << c.what;
}

TEST_F(GridPainting, HeaderLabelsCentred) {
  grid.PaintAll();
  ExpectRowLabel(canvas(), 18, "1");
  ExpectRowLabel(canvas(), 36, "2");
}

TEST_F(GridPainting, RowNumbersBeyond22758WidenTheHeader) {
  sheet().SetTopRow(30000);
  grid.PaintAll();
  EXPECT_EQ(sheet().GetHeaderWidth(), 41);
  EXPECT_EQ(At(41, 300), 0xdddddd);
  EXPECT_EQ(At(40, 300), 0xeeeeee);
  EXPECT_EQ(At(42, 300), 0xffffff);  // the cell area starts one pixel further
}

TEST_F(GridPainting, HiddenRowsAndColumnsTakeNoPixels) {
  sheet().GetRow(2).SetHeight(0);
  sheet().GetColumn(1).SetWidth(0);
  CellAt(2, 3).SetContent("x");
  SelectOutOfView();
  grid.PaintAll();
  // Row 3 follows row 1 directly, column C follows A.
  const FontSpec* font = DefaultFont();
  const int th = platform::Image::TextHeight("x", font);
  ExpectTextBox(canvas(), 141, 37, 99, 17, "x", 1, (17 - th) / 2);
  ExpectRowLabel(canvas(), 36, "3");
}

struct AlignmentCase {
  const char* content;
  int8_t horizontal, vertical;
  const char* shown;
  char expectX;  // 'l' left at 1, 'c' centred, 'r' right
  char expectY;  // 't' top, 'm' middle, 'b' bottom
};

TEST_F(GridPainting, AlignmentRules) {
  const AlignmentCase cases[] = {
      {"1.5", kGeneral, kMiddle, "1,5", 'r', 'm'},
      {"abc", kGeneral, kTop, "abc", 'l', 'm'},
      {"1.5", kGeneral, kTop, "1,5", 'r', 'm'},
      {"abc", kRight, kTop, "abc", 'r', 't'},
      {"abc", kCentre, kBottom, "abc", 'c', 'b'},
      {"2.25", kLeft, kMiddle, "2,25", 'l', 'm'},
      {"1.2.16", kGeneral, kMiddle, nullptr, 'l', 'm'},
  };
  const FontSpec* font = DefaultFont();
  int32_t row = 1;
  for (const auto& c : cases) {
    Cell& cell = CellAt(0, row);
    cell.SetContent(c.content);
    cell.GetStyle().horizontal = c.horizontal;
    cell.GetStyle().vertical = c.vertical;
    ++row;
  }
  SelectOutOfView();
  grid.PaintAll();
  row = 1;
  for (const auto& c : cases) {
    const std::string shown = c.shown ? c.shown : std::string(CellAt(0, row).GetDisplayText());
    const int tw = platform::Image::TextWidth(shown, font), th = platform::Image::TextHeight(shown, font);
    const int w = 99, h = 17;
    const int left = c.expectX == 'l' ? 1 : c.expectX == 'r' ? w - tw : (w - tw) / 2;
    const int top = c.expectY == 't' ? 0 : c.expectY == 'b' ? h - th : (h - th) / 2;
    SCOPED_TRACE(c.content);
    ExpectTextBox(canvas(), 41, 19 + (row - 1) * 18, 99, 17, shown, left, top);
    ++row;
  }
}

// B2's bottom edge runs from canvas (140, 54) to (240, 54).
struct LineCase {
  int style;
  std::vector<int> rows;  // canvas lines that carry the line
  int period, drawn;      // every `period` pixels the first `drawn` are coloured; 0: solid
  platform::Colour colour;
};

TEST_F(GridPainting, EachLineStyle) {
  const LineCase cases[] = {
      {1, {54}, 2, 1, kRed},          {2, {54}, 4, 2, kRed},      {3, {54}, 5, 3, kRed},
      {4, {54}, 0, 0, kRed},          {5, {54, 55}, 0, 0, kRed}, {6, {53, 55}, 0, 0, kRed},
      {-2, {53, 54, 55}, 0, 0, 0xcccccc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    host.workbook.GetActiveSheet().GetRow(2).GetCell(1).GetBorder(Edge::Bottom) = {kRed, c.style};
    grid.PaintAll();
    for (int y : c.rows) {
      for (int i = 0; i <= 100; ++i) {
        const bool on = c.period == 0 || i % c.period < c.drawn;
        if (on) EXPECT_EQ(At(140 + i, y), c.colour) << "i " << i << " y " << y;
        else EXPECT_NE(At(140 + i, y), c.colour) << "i " << i << " y " << y;
      }
    }
    if (c.style == 6) {
      EXPECT_EQ(At(190, 54), 0xeeeeee);  // the centre stays the grid line
    }
  }
}

// B2's right edge runs down from canvas (240, 36) to (240, 54); a medium
// line doubles to the left of a line drawn downwards.
TEST_F(GridPainting, VerticalLinesDoubleSideways) {
  SelectOutOfView();
  Cell& cell = CellAt(1, 2);
  struct Case {
    int style;
    std::vector<int> columns;
  } cases[] = {{4, {240}}, {5, {239, 240}}, {6, {239, 241}}};
  for (const auto& c : cases) {
    cell.GetBorder(Edge::Right) = {kRed, c.style};
    grid.PaintAll();
    for (int x = 238; x <= 242; ++x) {
      const bool expected = std::find(c.columns.begin(), c.columns.end(), x) != c.columns.end();
      for (int y = 37; y <= 53; ++y) EXPECT_EQ(At(x, y) == kRed, expected) << c.style << " " << x << "," << y;
    }
  }
}

TEST_F(GridPainting, SelectionFrameBandsAndCorner) {
  sheet().SetSelection(std::make_unique<CellRange>(sheet(), 1, 2, 2, 3));
  grid.PaintAll();
  struct Case {
    int x, y;
    bool red;
  } cases[] = {
      {139, 50, true},  {140, 50, true},  {141, 50, false},  // left band
      {200, 35, true},  {200, 36, true},  {200, 37, false},  // top band
      {200, 72, true},  {200, 73, true},  {200, 71, false},  // bottom band
      {340, 50, true},  {341, 50, true},  {342, 50, false},  // right band
      {342, 74, true},  {343, 74, false}, {339, 71, true},   // corner square
      {138, 50, false},
  };
  for (const auto& c : cases) EXPECT_EQ(At(c.x, c.y) == kFrame, c.red) << c.x << "," << c.y;
}

TEST_F(GridPainting, FramesCutAtTheViewEdges) {
  sheet().SetTopRow(5);
  sheet().SetSelection(std::make_unique<CellRange>(sheet(), 0, 2, 1, 10));
  grid.PaintAll();
  EXPECT_EQ(At(60, 17), 0xeeeeee);  // no top band above the view
  EXPECT_EQ(At(60, 18), 0xdddddd);
  EXPECT_EQ(At(39, 100), kFrame);
  EXPECT_EQ(At(240, 100), kFrame);
  // Ending in the last, partly shown column: no right edge and no corner.
  sheet().SetTopRow(1);
  sheet().SetSelection(std::make_unique<CellRange>(sheet(), 0, 1, 6, 1));
  grid.PaintAll();
  EXPECT_EQ(At(740, 25), kFrame);
  sheet().SetSelection(std::make_unique<CellRange>(sheet(), 0, 1, 7, 1));
  grid.Present();
  EXPECT_EQ(At(740, 25), 0xeeeeee);
  EXPECT_EQ(At(799, 36), kFrame);  // the bottom band runs to the canvas edge
  EXPECT_NE(At(799, 25), kFrame);
}

TEST_F(GridPainting, CopyMarqueeDashes) {
  host.copySource = std::make_unique<CellRange>(sheet(), 1, 2, 1, 2);
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 5, 20));
  grid.PaintAll();
  // The top edge from (139, 35): 3 black pixels every 6, white between.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(At(139 + i, 35), i % 6 < 3 ? 0x000000u : 0xffffffu) << i;
}

TEST_F(GridPainting, EditorShowsTheTypedTextOverTheActiveCell) {
  CellAt(0, 1).SetContent("12345");
  CellAt(0, 1).GetStyle().horizontal = kRight;
  grid.PaintAll();
  for (char c : std::string("abc")) grid.Input().TypeCharacter(std::string(1, c));
  // In the cell's own alignment, in a box one pixel narrower than the cell.
  const int tw = platform::Image::TextWidth("abc", DefaultFont());
  const int th = platform::Image::TextHeight("abc", DefaultFont());
  ExpectTextBox(canvas(), 41, 19, 98, 16, "abc", 99 - tw, (18 - th) / 2 - 1);
  EXPECT_EQ(At(39, 25), kFrame);
}

TEST_F(GridPainting, FilterBlockFramedInGreen) {
  host.filterBlock = std::make_unique<CellRange>(sheet(), 1, 2, 2, 40);
  SelectOutOfView();
  grid.PaintAll();
  EXPECT_EQ(At(139, 50), 0x008800u);   // left edge
  EXPECT_EQ(At(200, 35), 0x008800u);   // top edge
  EXPECT_EQ(At(340, 50), 0x008800u);   // right edge
  EXPECT_NE(At(200, 599), 0x008800u);  // the block runs on below the view: no bottom edge
  EXPECT_EQ(At(138, 50), 0xffffffu);
}

TEST_F(GridPainting, PictureLayerAndHandles) {
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 1, 2));
  Picture& picture = AddSolidPicture(50, 30, 0xffff0000, {&CellAt(1, 2), 10, 5}, {&CellAt(1, 3), 60, 17});
  grid.PaintAll();
  EXPECT_EQ(At(151, 42), kRed);
  EXPECT_EQ(At(200, 71), kRed);
  EXPECT_EQ(At(201, 70), 0xffffff);
  EXPECT_EQ(At(140, 42), kFrame);  // not selected: the cell frame shows
  sheet().SetSelectedPicture(&picture);
  grid.Present();
  const platform::Image handle = platform::Image::Resource("handle.png");
  ASSERT_EQ(handle.Width(), 12);
  // Handles at (x - 5, y - 5) of the corners (150, 41) and (200, 71).
  for (auto [x, y] : {std::pair{145, 36}, {195, 36}, {145, 66}, {195, 66}})
    for (auto [i, j] : {std::pair{0, 0}, {6, 6}, {11, 11}})
      EXPECT_EQ(At(x + i, y + j), handle.PixelAt(i, j)) << x << "," << y << " +" << i << "," << j;
  EXPECT_NE(At(139, 50), kFrame);  // no cell frame while a picture is selected
}

TEST_F(GridPainting, RecalculatedCellsRedrawOnlyOnScreen) {
  CellAt(0, 1).SetContent("1");
  CellAt(1, 1).SetContent("=A1*2");
  CellAt(1, 5000).SetContent("=A1*3");
  SelectOutOfView();
  grid.PaintAll();
  CellAt(0, 1).SetContent("4");
  grid.Present();
  const FontSpec* font = DefaultFont();
  const int tw = platform::Image::TextWidth("8", font), th = platform::Image::TextHeight("8", font);
  ExpectTextBox(canvas(), 141, 19, 99, 17, "8", 99 - tw, (17 - th) / 2);
}

TEST(GridPaintingTiny, ZeroSizeAndTinyCanvasesStayInside) {
  for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {30, 10}, {45, 25}}) {
    TestHost host;
    platform::Window window("t", 100, 100);
    GridView grid(host, window, 0, 0, w, h);
    host.grid = &grid;
    Sheet& sheet = host.workbook.GetActiveSheet();
    sheet.GetRow(1).GetCell(0).SetContent("Hallo");
    sheet.GetRow(1).GetCell(0).GetBorder(Edge::Bottom) = {0, 6};
    grid.PaintAll();
    grid.Input().MouseMove(-10, -10);
    grid.Input().MouseDown(5, 5);
    grid.Input().MouseMove(9999, 9999);
    grid.Input().EndMouse();
    grid.Input().TypeCharacter("a");
    grid.Input().KeyUp(platform::Key::Return);
    grid.Input().Wheel(-3);
    grid.SetGeometry(0, 0, h, w);
    grid.PaintAll();
    grid.Present();
  }
}

}  // namespace
}  // namespace tablyx::testing
