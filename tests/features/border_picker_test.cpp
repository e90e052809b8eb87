/*
 * Drives the toolbar's border picker through the ToolbarTest fixture and checks both the pixels it
 * draws and the lines it writes to the active sheet. The picker face has two halves. A click near
 * x=10 leaves the popup closed, while a click near x=30 opens a 260 by 180 popup under the face.
 * In the popup, clicks near x=150 choose the line style, and the preset row near y=160 applies the
 * chosen style to the selected block. The left part of the popup previews the gathered state of
 * each edge. All coordinates are pixels local to the face or the popup.
 */
#include "features/border_picker.h"

#include "grid/grid_metrics.h"
#include "platform/image.h"
#include "tests/features/toolbar_fixture.h"

namespace tablyx {
namespace {

constexpr platform::Colour kWhite = 0xffffff, kGrey = 0xeeeeee, kBlack = 0x000000;
// These are stored line styles. With the default chosen entry 3, a preset writes kThin (4), and
// after entry 5 is chosen it writes kDouble (6).
constexpr int kThin = 4, kDouble = 6;

class BorderPickerTest : public ToolbarTest {
 protected:
  platform::Canvas& Picker() { return *Controls().borderPicker; }
  BorderPicker& Borders() { return main.GetBorderPicker(); }
  // Opens the popup with a click on the arrow half; none when it did not open.
  platform::Canvas* OpenPopup() {
    Click(Picker(), 30, 10);
    return Borders().GetPopup().GetCanvas();
  }
  // Preset entries are 20 pixels wide and start at x=10, so the click lands in the middle of entry
  // n at 10+20n+10. For example, entry 4 is clicked at x=100, y=160.
  void ClickPreset(platform::Canvas& popup, int entry) { Click(popup, 10 + 20 * entry + 10, 160); }
  // Reads the stored style of an edge, and the tests expect 0 wherever no line was drawn.
  int Line(Edge edge, int32_t column, int32_t row) { return ActiveSheet().FindEdge(edge, column, row).lineStyle; }
};

// At rest the face shows a black cross and a grey arrow. Hovering paints the half under the
// pointer kGrey, leaves the other half white and adds a grey frame at x=0, and leaving clears
// both.
TEST_F(BorderPickerTest, FaceLightsTheHalfUnderThePointer) {
  const platform::Image& face = Picker().Surface();
  EXPECT_EQ(face.PixelAt(9, 5), kBlack);  // the cross
  EXPECT_EQ(face.PixelAt(30, 12), 0x888888u);
  Hover(Picker(), 30, 10);
  EXPECT_EQ(face.PixelAt(38, 17), kGrey);
  EXPECT_EQ(face.PixelAt(18, 17), kWhite);
  EXPECT_EQ(face.PixelAt(0, 10), kGrey);  // the hover frame
  Hover(Picker(), 5, 10);
  EXPECT_EQ(face.PixelAt(18, 17), kGrey);
  EXPECT_EQ(face.PixelAt(38, 17), kWhite);
  // Calls the leave handler directly to end the hover.
  Picker().onMouseLeave();
  EXPECT_EQ(face.PixelAt(18, 17), kWhite);
  EXPECT_EQ(face.PixelAt(0, 10), kWhite);
}

// A click on the left half must leave the popup closed. The arrow half opens it flush with the
// picker's left edge and with its top 19 pixels below the picker's top.
TEST_F(BorderPickerTest, OnlyTheArrowHalfOpensThePopupUnderThePicker) {
  Activate();
  Click(Picker(), 10, 10);
  EXPECT_FALSE(Borders().GetPopup().IsOpen());
  platform::Canvas* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  const platform::Rect at = popup->ScreenRect(), under = Picker().ScreenRect();
  EXPECT_EQ(at.x, under.x);
  EXPECT_EQ(at.y, under.y + 19);
  EXPECT_EQ(at.width, 260);
  EXPECT_EQ(at.height, 180);
}

TEST_F(BorderPickerTest, PreviewShowsTheGatheredLinesWithTheMixedMark) {
  Activate();
  ActiveSheet().GetEdge(Edge::Left, 1, 2).lineStyle = kThin;  // B2 has a left line, B3 none
  ActiveSheet().GetEdge(Edge::Top, 1, 2).lineStyle = kThin;
  ActiveSheet().GetEdge(Edge::Top, 2, 2).lineStyle = kThin;
  Select(1, 2, 2, 3);
  platform::Canvas* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  // The block's left edge covers B2 and B3. One thin line and one missing line give kMixedLines,
  // which is drawn as the three pixels around x=20.
  EXPECT_EQ(Borders().GetEdges()[kLeftEdge].state, kMixedLines);
  const platform::Image& image = popup->Surface();
  for (int x : {19, 20, 21}) EXPECT_EQ(image.PixelAt(x, 50), kMixedBorderColour) << x;
  EXPECT_EQ(image.PixelAt(40, 30), kBlack);   // the thin top line
  EXPECT_EQ(image.PixelAt(40, 110), kWhite);  // no bottom line
  EXPECT_EQ(image.PixelAt(60, 50), kWhite);   // no inner vertical line
  EXPECT_EQ(image.PixelAt(60, 24), 0xaaaaaau);  // ticks of the inner lines of a 2 x 2 block
  EXPECT_EQ(image.PixelAt(14, 70), 0xaaaaaau);
  EXPECT_EQ(image.PixelAt(0, 0), kGrey);
  EXPECT_EQ(image.PixelAt(180, 71), 0xddddddu);  // the thin line is chosen
  EXPECT_EQ(image.PixelAt(180, 80), kBlack);     // its sample
  // Preset icons: the outline's frame is solid, the first preset's left edge dotted.
  EXPECT_EQ(image.PixelAt(10 + 80 + 2, 150 + 9), kBlack);
  EXPECT_EQ(image.PixelAt(12, 152 + 2), 0x888888u);
  EXPECT_EQ(image.PixelAt(12, 152 + 3), kWhite);
}

// A single selected cell has no inner edges, so both tick positions checked in the previous test
// stay white.
TEST_F(BorderPickerTest, OneRowBlockShowsNoInnerHorizontalTicks) {
  Activate();
  Select(1, 2, 1, 2);
  platform::Canvas* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Surface().PixelAt(14, 70), kWhite);
  EXPECT_EQ(popup->Surface().PixelAt(60, 24), kWhite);
  EXPECT_EQ(Borders().GetEdges()[kInnerHorizontal].state, kNoCellOnEdge);
}

TEST_F(BorderPickerTest, HoverLightsTheStyleAndPresetUnderThePointer) {
  Activate();
  platform::Canvas* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  Hover(*popup, 150, 35);  // style entry 1
  EXPECT_EQ(popup->Surface().PixelAt(125, 32), kGrey);
  EXPECT_EQ(popup->Surface().PixelAt(125, 30), kWhite);
  Hover(*popup, 35, 160);  // preset 1
  EXPECT_EQ(popup->Surface().PixelAt(31, 151), kGrey);
  // Moving onto a preset clears the style entry's highlight, so only the item under the pointer is
  // lit.
  EXPECT_EQ(popup->Surface().PixelAt(125, 32), kWhite);
}

// On the selected block, preset 4 draws the outline but no inner vertical line. A second click on
// the same preset removes those lines, and the popup stays open the whole time, so repeated clicks
// go to the same popup.
TEST_F(BorderPickerTest, PresetClicksDrawAndThenRemoveLinesWhileThePopupStaysOpen) {
  Activate();
  Select(1, 2, 2, 3);
  platform::Canvas* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  ClickPreset(*popup, 4);
  EXPECT_TRUE(Borders().GetPopup().IsOpen());
  EXPECT_EQ(Line(Edge::Top, 1, 2), kThin);
  EXPECT_EQ(Line(Edge::Right, 2, 3), kThin);
  EXPECT_EQ(Line(Edge::Bottom, 1, 1), kThin);  // shared with the block's top
  EXPECT_EQ(Line(Edge::Right, 1, 2), 0);
  EXPECT_EQ(popup->Surface().PixelAt(40, 30), kBlack);

  ClickPreset(*popup, 4);
  EXPECT_EQ(Line(Edge::Top, 1, 2), 0);
  EXPECT_EQ(Line(Edge::Left, 1, 3), 0);

  // The point x=150, y=115 lies on style entry 5, and the presets then write kDouble.
  Click(*popup, 150, 115);  // the double line
  EXPECT_EQ(Borders().GetChosenIndex(), 5);
  // Preset 6 writes the bottom edge and the inner horizontal edge of the block in the chosen
  // double style.
  ClickPreset(*popup, 6);
  EXPECT_EQ(Line(Edge::Bottom, 2, 3), kDouble);
  EXPECT_EQ(Line(Edge::Bottom, 1, 2), kDouble);  // inner horizontal
  ClickPreset(*popup, 9);  // none: every line goes
  EXPECT_EQ(Line(Edge::Bottom, 2, 3), 0);
  EXPECT_EQ(Line(Edge::Right, 1, 3), 0);
}

// Five clicks that miss every list and preset. The chosen entry must stay at its default 3, and no
// bottom or right edge in rows 1 to 3 of columns 1 and 2 may gain a line.
TEST_F(BorderPickerTest, ClicksBesideTheListsChangeNothing) {
  Activate();
  Select(1, 2, 2, 3);
  platform::Canvas* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  for (auto [x, y] : {std::pair{5, 5}, {60, 70}, {120, 50}, {250, 160}, {130, 140}}) Click(*popup, x, y);
  EXPECT_EQ(Borders().GetChosenIndex(), 3);
  for (int32_t row : {1, 2, 3})
    for (int32_t column : {1, 2}) {
      EXPECT_EQ(Line(Edge::Bottom, column, row), 0);
      EXPECT_EQ(Line(Edge::Right, column, row), 0);
    }
}

// Entry 0 is chosen at y=15, and the popup is closed and opened again. The choice is kept in the
// picker, not in the popup.
TEST_F(BorderPickerTest, ChosenStyleOutlivesThePopup) {
  Activate();
  platform::Canvas* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  Click(*popup, 150, 15);
  Borders().GetPopup().Close();
  now += 1;
  ASSERT_NE(OpenPopup(), nullptr);
  EXPECT_EQ(Borders().GetChosenIndex(), 0);
}

}  // namespace
}  // namespace tablyx
