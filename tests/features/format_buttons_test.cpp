/*
 * Checks the toolbar's format buttons against the selection they change and against the grid's
 * drawing. A table of cases pairs each button, reached through a pointer to a member of
 * MainWindow::Controls, with its icon's entry in the format-button table and with the font flags
 * and alignments that both selected cells should end with. Each case writes a number and a text
 * into a fresh row, selects the pair and clicks. A second test counts black pixels in the painted
 * grid before and after a click on bold.
 */
#include "features/format_buttons.h"

#include "tests/features/toolbar_fixture.h"

namespace tablyx {
namespace {

using ButtonMember = std::unique_ptr<platform::ImageButton> MainWindow::Controls::*;

// Each button over a row holding a number in A and a text in B.
TEST_F(ToolbarTest, EachFormatButtonChangesTheSelection) {
  struct Case {
    ButtonMember button;
    const char* icon;
    int flags;              // expected in both cells
    int vertical;           // expected in both cells
    // Expected horizontal alignment of A (the number 5) and B (the text). For the vertical
    // alignment buttons these differ, kRight for 5 and kLeft for Text, so the general alignment is
    // expected to become a concrete one that depends on the content.
    int horizontalA, horizontalB;
  };
  const Case cases[] = {
      {&MainWindow::Controls::boldButton, "bold.png", kBold, kMiddle, kGeneral, kGeneral},
      {&MainWindow::Controls::italicButton, "italic.png", kItalic, kMiddle, kGeneral, kGeneral},
      {&MainWindow::Controls::underlineButton, "underline.png", kUnderline, kMiddle, kGeneral, kGeneral},
      {&MainWindow::Controls::strikeButton, "strike.png", kStrikeThrough, kMiddle, kGeneral, kGeneral},
      {&MainWindow::Controls::alignTopButton, "align_top.png", 0, kTop, kRight, kLeft},
      {&MainWindow::Controls::alignMiddleButton, "align_middle.png", 0, kMiddle, kRight, kLeft},
      {&MainWindow::Controls::alignBottomButton, "align_bottom.png", 0, kBottom, kRight, kLeft},
      {&MainWindow::Controls::alignLeftButton, "align_left.png", 0, kMiddle, kLeft, kLeft},
      {&MainWindow::Controls::alignCentreButton, "align_centre.png", 0, kMiddle, kCentre, kCentre},
      {&MainWindow::Controls::alignRightButton, "align_right.png", 0, kMiddle, kRight, kRight},
  };
  Activate();
  int32_t row = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    // Dereferences the member pointer on the live controls, giving the same button object the
    // window uses.
    platform::ImageButton& button = *(Controls().*c.button);
    const FormatButton* format = FindFormatButton(c.icon);
    ASSERT_NE(format, nullptr);
    // The button's position on the toolbar must match the x recorded for its icon in the
    // format-button table.
    EXPECT_EQ(format->x, button.X());
    At(0, row).SetContent("5");
    At(1, row).SetContent("Text");
    Select(0, row, 1, row);
    Click(button, 8, 8);
    for (int32_t column : {0, 1}) {
      const CellStyle& style = At(column, row).GetStyle();
      EXPECT_EQ(style.font->flags, c.flags);
      EXPECT_EQ(style.vertical, c.vertical);
      EXPECT_EQ(style.horizontal, column == 0 ? c.horizontalA : c.horizontalB);
    }
    // Each case uses the next row, 1 to 10, so styles set by earlier buttons cannot carry over.
    ++row;
  }
  // An icon with no format-button entry yields null.
  EXPECT_EQ(FindFormatButton("filter.png"), nullptr);
}

TEST_F(ToolbarTest, BoldShowsInTheGridAtOnce) {
  Activate();
  At(0, 1).SetContent("WWWW");
  Select(0, 1, 0, 1);
  main.GetGrid().PaintAll();
  platform::Image& grid = main.GetGrid().GetCanvas().Surface();
  auto darkPixels = [&] {
    int dark = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 200; ++x) dark += grid.PixelAt(x, y) == 0x000000;
    return dark;
  };
  const int plain = darkPixels();
  Click(*Controls().boldButton, 8, 8);
  // No PaintAll follows the click, so more black pixels show that the bold click repainted the
  // grid itself.
  EXPECT_GT(darkPixels(), plain);
}

}  // namespace
}  // namespace tablyx
