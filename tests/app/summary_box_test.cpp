/*
 * Checks the summary box that shows a count, an average and a sum, both as drawn pixels and as its
 * three texts. Pixel tests read the box's canvas surface and count a pixel as ink when its lowest
 * byte is below 0x80. Text tests compare Texts after ShowTotals(sum, count). The last test builds
 * a whole main window and changes the selection by mouse and keys, so the box must follow each
 * change.
 */
#include "app/summary_box.h"

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "model/cell.h"
#include "platform/application.h"
#include "platform/testing/simulate.h"
#include "platform/window.h"

namespace tablyx {
namespace {

// Whether any pixel in columns [left, right) of the box is darker than the
// light edge lines, i.e. part of a figure.
bool InkBetween(const platform::Image& image, int left, int right) {
  // Scans every row but only columns left to right - 1, and stops at the first dark pixel.
  for (int y = 0; y < image.Height(); ++y)
    for (int x = left; x < right; ++x)
      if ((image.PixelAt(x, y) & 0xff) < 0x80) return true;
  return false;
}

// Collects pixels row by row, so two drawings of the same columns can be compared as a whole.
std::vector<platform::Colour> Pixels(const platform::Image& image, int left, int right) {
  std::vector<platform::Colour> pixels;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = left; x < right; ++x) pixels.push_back(image.PixelAt(x, y));
  return pixels;
}

class SummaryBoxTest : public testing::Test {
 protected:
  // The box is 130x20 at 10,50; its three fields are read at columns 2 to 30, 32 to 80 and 82 to
  // 130 of its own surface.
  SummaryBoxTest() : window("Fenster", 400, 100), box(window, 10, 50, 130, 20) {}
  const platform::Image& Image() { return box.GetCanvas().Surface(); }
  platform::Window window;
  SummaryBox box;
};

TEST_F(SummaryBoxTest, EachFigureStaysInsideItsField) {
  box.ShowTotals(0, 1);
  // Edge pixels are 0xeeeeee, light enough that InkBetween ignores them.
  EXPECT_EQ(Image().PixelAt(5, 0), 0xeeeeeeu);   // top edge
  EXPECT_EQ(Image().PixelAt(0, 10), 0xeeeeeeu);  // left edge
  EXPECT_TRUE(InkBetween(Image(), 2, 30));
  EXPECT_TRUE(InkBetween(Image(), 32, 80));
  EXPECT_TRUE(InkBetween(Image(), 82, 130));
  // Long figures are cut at their field's right edge: the two pixels before
  // the next field's text stay clear.
  box.ShowTotals(123456789.125, 1234567890);
  EXPECT_FALSE(InkBetween(Image(), 30, 32));
  EXPECT_FALSE(InkBetween(Image(), 80, 82));
  EXPECT_TRUE(InkBetween(Image(), 82, 130));
}

TEST_F(SummaryBoxTest, NoCountShowsAnAverageOfZero) {
  box.ShowTotals(0, 1);
  // Columns 30 to 80 are compared as the average field. A count of 0 draws the same as sum 0 over
  // count 1, while 3 over 4 draws 0.75 and differs.
  const auto zeroAverage = Pixels(Image(), 30, 80);
  box.ShowTotals(0, 0);
  EXPECT_EQ(Pixels(Image(), 30, 80), zeroAverage);
  box.ShowTotals(3, 4);
  EXPECT_NE(Pixels(Image(), 30, 80), zeroAverage);
}

TEST_F(SummaryBoxTest, FiguresKeepTheirDecimalPoint) {
  using Texts = std::array<std::string, 3>;
  EXPECT_EQ(box.Texts(), (Texts{"#1", "\u00d80", " \u03a30"}));  // a new box
  struct Case {
    double sum;
    long long count;
    Texts texts;
  };
  // The average is sum / count, for example 3 / 4 = 0.75 and -7 / 2 = -3.5. The count is a long
  // long, so 3000000000, beyond int32_t, is shown in full.
  const Case cases[] = {
      {2.5, 1, {"#1", "\u00d82.5", " \u03a32.5"}},
      {0, 1, {"#1", "\u00d80", " \u03a30"}},
      {3, 4, {"#4", "\u00d80.75", " \u03a33"}},
      {0.1, 1, {"#1", "\u00d80.1", " \u03a30.1"}},
      {-7, 2, {"#2", "\u00d8-3.5", " \u03a3-7"}},
      {1, 3, {"#3", "\u00d80.3333333333", " \u03a31"}},
      {123456789.125, 1, {"#1", "\u00d8123456789.125", " \u03a3123456789.125"}},
      {0, 3000000000LL, {"#3000000000", "\u00d80", " \u03a30"}},
  };
  for (const Case& c : cases) {
    box.ShowTotals(c.sum, c.count);
    EXPECT_EQ(box.Texts(), c.texts) << c.sum << " / " << c.count;
  }
}

// The box as the window keeps it, after selection changes by mouse and keyboard.
TEST(SummaryBoxInWindow, FollowsEverySelectionChange) {
  namespace sim = platform::simulate;
  using Texts = std::array<std::string, 3>;
  MainWindow main(false);
  // The window is made 800x400 so the cells used below get frames on the grid.
  main.GetWindowId().Resize(800, 400);
  ASSERT_TRUE(sim::ActivateWindow(main.GetWindowId()));
  platform::Application::ProcessEvents();
  Sheet& sheet = main.GetActiveSheet();
  sheet.GetRow(1).GetCell(0).SetContent("1");
  sheet.GetRow(2).GetCell(0).SetContent("2");
  sheet.GetRow(4).GetCell(0).SetContent("Text");
  sheet.GetRow(1).GetCell(1).SetContent("2.5");
  // The grid is painted before the clicks, which are aimed at cell frames read from its geometry.
  main.GetGrid().PaintAll();
  const SummaryBox& box = main.GetSummaryBox();
  EXPECT_EQ(box.Texts(), (Texts{"#1", "\u00d80", " \u03a30"}));

  platform::Canvas& grid = main.GetGrid().GetCanvas();
  // Returns the middle pixel of a cell's frame; the EXPECT reports a cell that has no frame.
  const auto centre = [&](int32_t column, int32_t row) {
    const auto frame = main.GetGrid().Geometry().Frame(column, row, column, row);
    EXPECT_TRUE(frame.has_value());
    return std::pair{frame->x + frame->w / 2, frame->y + frame->h / 2};
  };
  // A click on B1, which holds 2.5.
  auto [bx, by] = centre(1, 1);
  sim::MousePress(grid, platform::MouseButton::Left, bx, by);
  sim::MouseRelease(grid, platform::MouseButton::Left, bx, by);
  EXPECT_EQ(box.Texts(), (Texts{"#1", "\u00d82.5", " \u03a32.5"})) << "click on 2.5";

  // Left goes from B1 to A1, then three Downs reach A4, which holds text: count 1, average and sum
  // 0.
  sim::PressKeys(main.GetWindowId(), "Left");
  sim::PressKeys(main.GetWindowId(), "Down");
  sim::PressKeys(main.GetWindowId(), "Down");
  sim::PressKeys(main.GetWindowId(), "Down");
  EXPECT_EQ(box.Texts(), (Texts{"#1", "\u00d80", " \u03a30"})) << "keys to a text";

  // Dragging from A1 to A4 selects four cells, including the empty A3: count 4, sum 1 + 2 = 3,
  // average 3 / 4 = 0.75.
  auto [ax, ay] = centre(0, 1);
  auto [zx, zy] = centre(0, 4);
  sim::MousePress(grid, platform::MouseButton::Left, ax, ay);
  sim::MouseMove(grid, zx, zy);
  sim::MouseRelease(grid, platform::MouseButton::Left, zx, zy);
  EXPECT_EQ(box.Texts(), (Texts{"#4", "\u00d80.75", " \u03a33"})) << "drag over A1:A4";
}

}  // namespace
}  // namespace tablyx
