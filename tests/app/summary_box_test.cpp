#include "app/summary_box.h"

#include <gtest/gtest.h>

#include "platform/window.h"

namespace tablyx {
namespace {

// Whether any pixel in columns [left, right) of the box is darker than the
// light edge lines, i.e. part of a figure.
bool InkBetween(const platform::Image& image, int left, int right) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = left; x < right; ++x)
      if ((image.PixelAt(x, y) & 0xff) < 0x80) return true;
  return false;
}

std::vector<platform::Colour> Pixels(const platform::Image& image, int left, int right) {
  std::vector<platform::Colour> pixels;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = left; x < right; ++x) pixels.push_back(image.PixelAt(x, y));
  return pixels;
}

class SummaryBoxTest : public testing::Test {
 protected:
  SummaryBoxTest() : window("Fenster", 400, 100), box(window, 10, 50, 130, 20) {}
  const platform::Image& Image() { return box.GetCanvas().Surface(); }
  platform::Window window;
  SummaryBox box;
};

TEST_F(SummaryBoxTest, EachFigureStaysInsideItsField) {
  box.ShowTotals(0, 1);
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
  const auto zeroAverage = Pixels(Image(), 30, 80);
  box.ShowTotals(0, 0);
  EXPECT_EQ(Pixels(Image(), 30, 80), zeroAverage);
  box.ShowTotals(3, 4);
  EXPECT_NE(Pixels(Image(), 30, 80), zeroAverage);
}

}  // namespace
}  // namespace tablyx
