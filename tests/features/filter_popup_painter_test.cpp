/*
 * Checks the pixels that PaintFilterPopup draws for a FilterPopupModel against the layout
 * constants of filter_popup. The fixture puts a header and values into column A of a sheet, builds
 * an AutoFilter over them and a model for column 0, then paints into one shared image. Text checks
 * draw the same text alone on a fresh image and compare the two, so they test position, font and
 * colour without knowing glyph shapes. Tests change the model with Toggle, Wheel and TypeText, and
 * they call Paint again after each change before checking.
 */
#include "features/filter_popup_painter.h"

#include <gtest/gtest.h>

#include <string>

#include "model/cell_style.h"
#include "model/filter_popup_layout.h"
#include "model/filter_popup_model.h"
#include "platform/image.h"
#include "tests/model/filter_test_sheet.h"

namespace tablyx {
namespace {

using namespace filter_popup;
using testing::AddFilter;
using testing::FillColumn;

constexpr platform::Colour kBlack = 0x000000;
constexpr platform::Colour kWhite = 0xffffff;

class FilterPopupPainterTest : public ::testing::Test {
 protected:
  // Column A: a header and the given texts below it.
  FilterPopupModel& Open(std::initializer_list<std::string_view> texts) {
    // The header sits in row 1 and the values start at row 2. AddFilter's last argument,
    // texts.size() + 1, is therefore the last value's row: with three texts, the values fill rows
    // 2 to 4.
    FillColumn(sheet, 0, 1, {"Kopf"});
    FillColumn(sheet, 0, 2, texts);
    AutoFilter& filter = AddFilter(sheet, 0, 1, 0, static_cast<int32_t>(texts.size()) + 1);
    // Each call replaces the model, and Paint dereferences it, so every test must call Open before
    // the first Paint.
    model = std::make_unique<FilterPopupModel>(filter, 0);
    return *model;
  }
  void Paint() { PaintFilterPopup(image, *model); }
  // Whether a text drawn alone on white at (x, y) gives the popup's pixels
  // over the text's whole box.
  bool ShowsText(std::string_view text, int x, int y, const FontSpec* font, platform::Colour colour) {
    platform::Image alone(kWidth, kHeight);
    alone.Text(x, y, text, font, colour);
    const int width = platform::Image::TextWidth(text, font), height = platform::Image::TextHeight(text, font);
    // Counts pixels that differ from white, so that a box left blank on both images does not pass
    // just by matching white against white.
    int inked = 0;
    for (int py = y; py < y + height; ++py) {
      for (int px = x; px < x + width; ++px) {
        // Any other drawing inside the text's box, such as a frame line or a cross, also fails the
        // check, not only a missing or moved text.
        if (alone.PixelAt(px, py) != image.PixelAt(px, py)) return false;
        inked += alone.PixelAt(px, py) != kWhite;
      }
    }
    return inked > 0;
  }
  // The box corners sit at offsets 0 and 11, as the value-rows test checks. So (5, 5) lies on the
  // diagonal where x equals y, and (6, 5) lies on the other one (11 − 5 = 6). Both pixels are
  // black only when both strokes of the cross are drawn.
  bool Crossed(int row) {
    // The row's top edge is kListTop plus kRowHeight per row, and the box starts kCheckBoxDy below
    // it.
    const int y = kListTop + kRowHeight * row + kCheckBoxDy;
    return image.PixelAt(kCheckBoxX + 5, y + 5) == kBlack && image.PixelAt(kCheckBoxX + 6, y + 5) == kBlack;
  }

  Sheet sheet;
  std::unique_ptr<FilterPopupModel> model;
  platform::Image image{kWidth, kHeight};
};

TEST_F(FilterPopupPainterTest, FixedTextsAtTheirPointsInTheirFonts) {
  Open({"x"});
  Paint();
  // Menu and button labels use Arial 10 plain; the two link labels use Arial 8 underlined in
  // kLinkColour.
  const FontSpec* plain = GetFont("Arial", 10, 0);
  const FontSpec* link = GetFont("Arial", 8, kUnderline);
  struct Case {
    Label label;
    const FontSpec* font;
    platform::Colour colour;
  };
  const Case cases[] = {
      {kSortAscendingLabel, plain, kBlack}, {kSortDescendingLabel, plain, kBlack}, {kFilterLabel, plain, kBlack},
      {kCheckAllLabel, link, kLinkColour},  {kCheckNoneLabel, link, kLinkColour},  {kApplyLabel, plain, kBlack},
      {kCancelLabel, plain, kBlack},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(ShowsText(c.label.text, c.label.x, c.label.y, c.font, c.colour)) << c.label.text;
}

TEST_F(FilterPopupPainterTest, OutlinesOfCanvasSearchBoxAndButtons) {
  Open({"x"});
  Paint();
  struct Case {
    int x, y;
    platform::Colour colour;
  };
  // The first five points are canvas corners and the middle of the bottom edge; (1, 1) shows the
  // outline is one pixel wide. The rest are corners of the search box and the two buttons. The
  // white pixel just right of each box shows where its frame ends.
  const Case cases[] = {
      {0, 0, kOutlineColour},   {249, 0, kOutlineColour}, {0, 349, kOutlineColour}, {249, 349, kOutlineColour},
      {125, 349, kOutlineColour}, {1, 1, kWhite},
      {5, 65, kBlack},   {244, 65, kBlack}, {5, 84, kBlack},   {244, 84, kBlack},   {100, 84, kBlack}, {245, 70, kWhite},
      {5, 325, kBlack},  {119, 325, kBlack}, {5, 344, kBlack}, {119, 344, kBlack}, {120, 330, kWhite},
      {130, 325, kBlack}, {244, 325, kBlack}, {130, 344, kBlack}, {244, 344, kBlack}, {245, 330, kWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(image.PixelAt(c.x, c.y), c.colour) << c.x << "," << c.y;
  // The magnifier's picture inside the search box.
  const platform::Image magnifier = platform::Image::Resource("magnifier.png");
  // This is asserted so that the sampled pixel (4, 2) lies inside the resource. The next check
  // rules out a blank sample, where white would match white.
  ASSERT_EQ(magnifier.Width(), kMagnifier.width);
  EXPECT_EQ(image.PixelAt(kMagnifier.x + 4, kMagnifier.y + 2), magnifier.PixelAt(4, 2));
  EXPECT_NE(image.PixelAt(kMagnifier.x + 4, kMagnifier.y + 2), kWhite);
}

TEST_F(FilterPopupPainterTest, ValueRowsWithBoxesCrossesAndTheEmptyTextInItalics) {
  FilterPopupModel& m = Open({"x", "", "10"});
  Paint();
  // Numbers first, then the texts; the empty text as "(leer)".
  EXPECT_TRUE(ShowsText("10", kValueTextX, kListTop, GetFont("Arial", 10, 0), kBlack));
  EXPECT_TRUE(ShowsText(kEmptyValueLabel, kValueTextX, kListTop + kRowHeight, GetFont("Arial", 10, kItalic), kBlack));
  EXPECT_TRUE(ShowsText("x", kValueTextX, kListTop + 2 * kRowHeight, GetFont("Arial", 10, 0), kBlack));
  for (int row = 0; row < 3; ++row) {
    const int y = kListTop + kRowHeight * row + kCheckBoxDy;
    EXPECT_EQ(image.PixelAt(kCheckBoxX, y), kBlack) << row;
    EXPECT_EQ(image.PixelAt(kCheckBoxX + 11, y + 11), kBlack) << row;
    // (2, 8) lies on neither diagonal, since 2 ≠ 8 and 2 + 8 ≠ 11, so the inside of the box stays
    // white away from the cross.
    EXPECT_EQ(image.PixelAt(kCheckBoxX + 2, y + 8), kWhite) << row;  // off both diagonals
    EXPECT_TRUE(Crossed(row)) << row;  // every value passes
  }
  // The spot where a fourth box's corner would be is white.
  EXPECT_EQ(image.PixelAt(kCheckBoxX, kListTop + 3 * kRowHeight + kCheckBoxDy), kWhite);  // no fourth row

  // With every value checked, toggling row 1 leaves only that row crossed, as the checks below
  // show.
  m.Toggle(1);
  Paint();
  EXPECT_FALSE(Crossed(0));
  EXPECT_TRUE(Crossed(1));
  EXPECT_FALSE(Crossed(2));
  // (240, 200) lies in the column where the scroll bar is drawn when the list is long.
  EXPECT_EQ(image.PixelAt(240, 200), kWhite);  // a short list has no scroll bar
}

TEST_F(FilterPopupPainterTest, LongListShowsElevenRowsAScrollBarAndTheSearch) {
  // Twenty-two values, while the list shows eleven rows at a time.
  FilterPopupModel& m = Open({"a01", "a02", "a03", "a04", "a05", "a06", "a07", "a08", "a09", "a10", "a11", "a12",
                              "a13", "b14", "b15", "b16", "b17", "b18", "b19", "b20", "b21", "b22"});
  Paint();
  const ThumbBox top = m.GetThumb();
  const platform::Colour thumb = image.PixelAt(240, top.top + 1);
  EXPECT_NE(thumb, kWhite);
  // The pixel just inside the thumb's bottom edge differs from the one just below it, so the thumb
  // ends where GetThumb says.
  EXPECT_NE(image.PixelAt(240, top.top + top.height - 1), image.PixelAt(240, top.top + top.height + 1));
  EXPECT_TRUE(ShowsText("a11", kValueTextX, kListTop + 10 * kRowHeight, GetFont("Arial", 10, 0), kBlack));
  // The twelfth value is cut away: below the list the popup looks as with eleven values.
  Sheet shortSheet;
  FillColumn(shortSheet, 0, 1, {"Kopf", "a01", "a02", "a03", "a04", "a05", "a06", "a07", "a08", "a09", "a10", "a11"});
  FilterPopupModel shortList(AddFilter(shortSheet, 0, 1, 0, 12), 0);
  platform::Image eleven(kWidth, kHeight);
  PaintFilterPopup(eleven, shortList);
  for (int y = kListClip.y + kListClip.height; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(image.PixelAt(x, y), eleven.PixelAt(x, y)) << x << "," << y;

  // The large negative step scrolls past the end and is clamped. The eleventh visible row then
  // holds b22, the twenty-second value, at an offset of 22 − 11 = 11.
  m.Wheel(-100);
  Paint();
  EXPECT_TRUE(ShowsText("b22", kValueTextX, kListTop + 10 * kRowHeight, GetFont("Arial", 10, 0), kBlack));
  const ThumbBox bottom = m.GetThumb();
  EXPECT_EQ(bottom.top + bottom.height - 1, kScrollBar.bottom);
  EXPECT_EQ(image.PixelAt(240, kScrollBar.bottom), thumb);
  EXPECT_NE(image.PixelAt(240, top.top + 1), thumb);

  // The filter ignores case here: "B2" keeps b20, b21 and b22, so three rows remain and b20 moves
  // to the top.
  m.TypeText("B2");
  Paint();
  EXPECT_TRUE(ShowsText("B2", kSearchBox.x + 3, kSearchBox.y + 2, GetFont("Arial", 10, 0), kBlack));
  EXPECT_TRUE(ShowsText("b20", kValueTextX, kListTop, GetFont("Arial", 10, 0), kBlack));
  EXPECT_EQ(image.PixelAt(240, 200), kWhite);  // three rows fit: no scroll bar
}

}  // namespace
}  // namespace tablyx
