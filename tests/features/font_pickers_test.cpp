/*
 * Tests the font list's filtering and ordering, the scrollable list of font names, the size list's
 * hit test, and the toolbar's size and name pickers on the main window. The name list is checked
 * by painting it into images 250 pixels wide: its offset is clamped when it is painted, and its
 * rows are 30 pixels tall. The size list's rows are 20 pixels tall. The picker tests cover where
 * each popup opens, hover lighting, how a click applies a size or face to every selected cell, and
 * the close-time rule that stops one click from both closing and reopening a list.
 */
#include "features/font_list.h"
#include "features/font_name_list.h"
#include "features/font_size_picker.h"
#include "features/picker_face.h"
#include "platform/image.h"
#include "tests/features/toolbar_fixture.h"

namespace tablyx {
namespace {

constexpr platform::Colour kWhite = 0xffffff, kGrey = 0xeeeeee;

// Names starting with '@' are dropped, duplicates appear once, and the order ignores case.
// PositionOf is one-based and gives 0 for a missing name.
TEST(FontListTest, NamesWithoutAtOnceEachSortedIgnoringCase) {
  const FontList fonts({"Zeta", "@Arial", "gamma", "Arial", "Beta", "@Zeta"});
  EXPECT_EQ(fonts.Names(), (std::vector<std::string>{"Arial", "Beta", "gamma", "Zeta"}));
  EXPECT_EQ(fonts.PositionOf("Arial"), 1);
  EXPECT_EQ(fonts.PositionOf("Zeta"), 4);
  EXPECT_EQ(fonts.PositionOf("Comic"), 0);
}

// Ten names at 30 pixels each make a list 300 pixels tall.
FontList TenFonts() {
  return FontList({"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"});
}

TEST(FontNameListTest, OpensAtTheNameButNeverScrollsTheEndAboveTheBottom) {
  const FontList fonts = TenFonts();
  FontNameList list(fonts);
  platform::Image image(250, 120);
  list.StartAt(3);
  // StartAt(n) places name n at the top: −(3 − 1) × 30 = −60.
  EXPECT_EQ(list.GetOffset(), -60);
  list.Paint(image, -1, -1);
  EXPECT_EQ(list.GetOffset(), -60);
  // StartAt(10) asks for −270. Painting clamps the offset to the window height minus the list
  // height, 120 − 300 = −180, which keeps the list's end at the window's bottom. The earlier −60
  // was inside that range and stayed.
  list.StartAt(10);  // the last name would leave the window mostly empty
  list.Paint(image, -1, -1);
  EXPECT_EQ(list.GetOffset(), 120 - 300);
  list.StartAt(0);  // a face the system lacks opens at the top
  EXPECT_EQ(list.GetOffset(), 0);
}

TEST(FontNameListTest, ThumbShowsWhereTheWindowIsInTheList) {
  const FontList fonts = TenFonts();
  FontNameList list(fonts);
  platform::Image image(250, 120);
  list.StartAt(10);
  list.Paint(image, -1, -1);
  // 2 + 180 x 116 / 300 = 71, and 120 x 120 / 300 = 48 pixels tall.
  EXPECT_EQ(image.PixelAt(243, 70), kWhite);
  EXPECT_EQ(image.PixelAt(243, 71), kGrey);
  // 71 + 48 − 1 = 118 is the thumb's last row.
  EXPECT_EQ(image.PixelAt(243, 118), kGrey);
  // The outline is grey at the corner, and (100, 1) just inside it is white.
  EXPECT_EQ(image.PixelAt(0, 0), kGrey);  // outline
  EXPECT_EQ(image.PixelAt(100, 1), kWhite);

  platform::Image tall(250, 400);
  list.StartAt(1);
  list.Paint(tall, -1, -1);
  // At 400 pixels the 300-pixel list fits whole, so column 243 stays white.
  EXPECT_EQ(tall.PixelAt(243, 10), kWhite);  // the whole list fits: no thumb
}

TEST(FontNameListTest, HoveredRowIsLitExceptOverTheThumb) {
  const FontList fonts = TenFonts();
  FontNameList list(fonts);
  platform::Image image(250, 120);
  // The pointer at y 50 lies in the row starting at 34, which is lit from 34 through 61. Rows 33
  // and 62 stay white.
  list.Paint(image, 50, 50);  // rows start at 4, 34, 64
  EXPECT_EQ(image.PixelAt(200, 34), kGrey);
  EXPECT_EQ(image.PixelAt(200, 61), kGrey);
  EXPECT_EQ(image.PixelAt(200, 62), kWhite);
  EXPECT_EQ(image.PixelAt(200, 33), kWhite);
  // x 245 is over the thumb, so no row is lit.
  list.Paint(image, 245, 50);
  EXPECT_EQ(image.PixelAt(200, 40), kWhite);
}

TEST(FontNameListTest, ClickBelowTheLastNameChoosesNothing) {
  const FontList three({"Arial", "Courier", "Times"});
  FontNameList list(three);
  platform::Image image(250, 200);
  list.Paint(image, -1, -1);
  struct Case {
    int y;
    std::optional<int> want;
  };
  // Painted at offset 0, each 30 pixels map to one name: 29 is still the first, 30 the second. y
  // 90 and below lie past the third and last name.
  const Case cases[] = {{0, 0}, {29, 0}, {30, 1}, {89, 2}, {90, std::nullopt}, {199, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(list.IndexAt(c.y), c.want) << c.y;

  const FontList ten = TenFonts();
  FontNameList scrolled(ten);
  scrolled.StartAt(10);
  // Clamped to 200 − 300 = −100: y 0 maps to (0 + 100) / 30 = 3, and y 199 to 299 / 30 = 9.
  scrolled.Paint(image, -1, -1);  // offset 200 - 300
  EXPECT_EQ(scrolled.IndexAt(0), 3);
  EXPECT_EQ(scrolled.IndexAt(199), 9);
}

TEST(FontNameListTest, WheelAndThumbScroll) {
  const FontList fonts = TenFonts();
  FontNameList list(fonts);
  list.StartAt(7);  // -180
  list.Wheel(2);
  // Two wheel steps move the offset by 42, from −180 to −138, and a large step stops at the top,
  // 0.
  EXPECT_EQ(list.GetOffset(), -138);
  list.Wheel(100);
  EXPECT_EQ(list.GetOffset(), 0);

  list.BeginThumbDrag(10);
  list.DragThumb(40, 120);  // thumb from 2 to 32: (2 - 32) x 300 / 116
  // The thumb moves 30 pixels, and 30 × 300 / 116 ≈ 77.6 is cut to 77.
  EXPECT_EQ(list.GetOffset(), -77);
  list.DragThumb(0, 120);  // dragged above the top
  EXPECT_EQ(list.GetOffset(), 0);
  // EndThumbDrag reports true only while a drag is under way, so a second call gives false.
  EXPECT_TRUE(list.EndThumbDrag());
  EXPECT_FALSE(list.EndThumbDrag());
}

TEST(FontSizeListTest, ClickOnTheFrameOrBelowTheLastSizeChoosesNothing) {
  struct Case {
    int y, height;
    std::optional<int> want;
  };
  // y 0 and height − 1 are the frame. In a 400-pixel list, 305 and 399 lie below the last size.
  const Case cases[] = {
      {1, 300, 8},   {19, 300, 8},  {20, 300, 9},  {150, 300, 18},          {298, 300, 72},
      {0, 300, std::nullopt},      {299, 300, std::nullopt},                {300, 300, std::nullopt},
      {-4, 300, std::nullopt},     {305, 400, std::nullopt},                {399, 400, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FontSizeList::SizeAt(c.y, c.height), c.want) << c.y;
}

TEST_F(ToolbarTest, SizeListOpensUnderThePickerAndAppliesTheChoice) {
  Activate();
  // A1 gets Courier New 10 bold; B2 keeps the default Arial 10.
  At(0, 1).GetStyle().font = GetFont("Courier New", 10, kBold);
  Select(0, 1, 1, 2);
  platform::Canvas& picker = *Controls().fontSizePicker;
  FontSizePicker& sizes = main.GetFontSizePicker();
  Click(picker, 10, 10);
  platform::Canvas* list = sizes.GetPopup().GetCanvas();
  ASSERT_NE(list, nullptr);
  // The size list opens at the picker's x, 19 pixels below its top, 100 wide and 300 tall.
  const platform::Rect at = list->ScreenRect(), under = picker.ScreenRect();
  EXPECT_EQ(at.x, under.x);
  EXPECT_EQ(at.y, under.y + 19);
  EXPECT_EQ(at.width, 100);
  EXPECT_EQ(at.height, 300);

  Hover(*list, 50, 30);  // the row at 20 lies strictly between 10 and 30
  const platform::Image& image = list->Surface();
  EXPECT_EQ(image.PixelAt(0, 0), kGrey);
  // The lit row spans y 22 through 37, and 21 and 38 stay white.
  EXPECT_EQ(image.PixelAt(90, 22), kGrey);
  EXPECT_EQ(image.PixelAt(90, 37), kGrey);
  EXPECT_EQ(image.PixelAt(90, 38), kWhite);
  EXPECT_EQ(image.PixelAt(90, 21), kWhite);

  // The release of the press that opened the list may land on it: no choice.
  platform::simulate::MouseRelease(*list, platform::MouseButton::Left, 50, 85);
  // The stray release must be handled before the list is checked, so that it cannot count as a
  // choice.
  platform::Application::ProcessEvents();
  ASSERT_TRUE(sizes.GetPopup().IsOpen());
  Click(*list, 50, 299);  // the bottom edge: nothing, the list stays
  ASSERT_TRUE(sizes.GetPopup().IsOpen());
  EXPECT_EQ(At(0, 1).GetStyle().font->size, 10);

  // y 85 chooses size 12. Each selected cell keeps its face and style and takes only the new size.
  Click(*list, 50, 85);
  EXPECT_FALSE(sizes.GetPopup().IsOpen());
  EXPECT_EQ(At(0, 1).GetStyle().font, GetFont("Courier New", 12, kBold));
  EXPECT_EQ(At(1, 2).GetStyle().font, GetFont("Arial", 12, 0));
  EXPECT_EQ(sizes.GetFontSize(), 12);
}

TEST_F(ToolbarTest, PickersShowTheActiveCellsFont) {
  // No click is needed: both pickers follow the selection, whose first cell is C3.
  At(2, 3).GetStyle().font = GetFont("Courier New", 20, kItalic);
  Select(2, 3, 4, 5);
  EXPECT_EQ(main.GetFontSizePicker().GetFontSize(), 20);
  EXPECT_EQ(main.GetFontNamePicker().GetFontName(), "Courier New");
  Select(0, 1, 0, 1);
  EXPECT_EQ(main.GetFontSizePicker().GetFontSize(), 10);
  EXPECT_EQ(main.GetFontNamePicker().GetFontName(), "Arial");
}

TEST_F(ToolbarTest, ClickThatClosedTheListDoesNotReopenItInTheSameSecond) {
  Activate();
  PickerPopup& popup = main.GetFontSizePicker().GetPopup();
  platform::Canvas& picker = *Controls().fontSizePicker;
  Click(picker, 10, 10);
  ASSERT_TRUE(popup.IsOpen());
  popup.Close();  // as when the focus goes elsewhere
  // Closing records the clock's second, 1000 here. A click in that same second only clears the
  // record and opens nothing; the next click opens the list.
  EXPECT_EQ(popup.GetCloseTime(), 1000);
  Click(picker, 10, 10);
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_EQ(popup.GetCloseTime(), 0);
  Click(picker, 10, 10);
  EXPECT_TRUE(popup.IsOpen());

  popup.Close();
  // In a later second the recorded close time no longer blocks the click.
  now = 1001.1;  // the next second: the click opens again
  Click(picker, 10, 10);
  EXPECT_TRUE(popup.IsOpen());
  popup.Close();
}

TEST_F(ToolbarTest, ClickOnThePickerWhileItsListIsOpenOnlyClosesIt) {
  Activate();
  PickerPopup& popup = main.GetFontNamePicker().GetPopup();
  platform::Canvas& picker = *Controls().fontNamePicker;
  Click(picker, 10, 10);
  ASSERT_TRUE(popup.IsOpen());
  Click(picker, 10, 10);
  EXPECT_FALSE(popup.IsOpen());
}

TEST_F(ToolbarTest, FontListOpensOnTheLargerSideAndAppliesTheChosenFace) {
  const FontList& fonts = SystemFontList();
  // The test is skipped on a machine without installed fonts.
  if (fonts.Count() == 0) GTEST_SKIP() << "no fonts installed";
  Activate();
  At(0, 1).GetStyle().font = GetFont("Arial", 16, kUnderline);
  Select(0, 1, 0, 2);
  platform::Canvas& picker = *Controls().fontNamePicker;
  FontNamePicker& names = main.GetFontNamePicker();
  Click(picker, 10, 10);
  platform::Canvas* list = names.GetPopup().GetCanvas();
  ASSERT_NE(list, nullptr);

  const platform::Rect at = list->ScreenRect(), p = picker.ScreenRect();
  const platform::Rect area = platform::ScreenWorkArea();
  // The space from under the picker to the work area's bottom. The list opens on whichever side is
  // larger: below the picker, overlapping its last pixel row, or from the screen's top down to the
  // picker.
  const int below = area.y + area.height - (p.y + p.height);
  EXPECT_EQ(at.x, p.x);
  EXPECT_EQ(at.width, 250);
  if (below > p.y) {
    EXPECT_EQ(at.y, p.y + p.height - 1);
    EXPECT_EQ(at.height, below);
  } else {
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.height, p.y);
  }

  const int offset = names.GetList().GetOffset();
  const int position = fonts.PositionOf("Arial");
  // The list starts at the face only when the names from Arial onward fill the window; otherwise
  // the clamp moves the offset.
  if (position > 0 && fonts.Count() * 30 - (position - 1) * 30 >= at.height) {
    EXPECT_EQ(offset, -(position - 1) * 30);  // the list starts with the active cell's face
  }
  // The name at y 10 is the top visible row, which the click below chooses.
  const std::optional<int> index = names.GetList().IndexAt(10);
  ASSERT_TRUE(index.has_value());
  const std::string chosen = fonts.Names()[*index];
  Click(*list, 40, 10);
  EXPECT_FALSE(names.GetPopup().IsOpen());
  EXPECT_EQ(At(0, 1).GetStyle().font, GetFont(chosen, 16, kUnderline));
  // A2 had the default Arial 10 plain, so only its face changes.
  EXPECT_EQ(At(0, 2).GetStyle().font, GetFont(chosen, 10, 0));
  EXPECT_EQ(names.GetFontName(), chosen);
}

TEST_F(ToolbarTest, PickersFrameThemselvesUnderThePointer) {
  platform::Canvas& picker = *Controls().fontSizePicker;
  Hover(picker, 10, 10);
  // Under the pointer the 40 × 20 picker gets a grey frame, from (0, 0) to (39, 19).
  EXPECT_EQ(picker.Surface().PixelAt(0, 0), kGrey);
  EXPECT_EQ(picker.Surface().PixelAt(39, 19), kGrey);
  picker.onMouseLeave();
  EXPECT_EQ(picker.Surface().PixelAt(0, 0), kWhite);
  // The arrow of the closed list.
  EXPECT_EQ(picker.Surface().PixelAt(40 - 10, 12), 0x888888u);
}

}  // namespace
}  // namespace tablyx
