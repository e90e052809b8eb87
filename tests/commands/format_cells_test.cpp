/*
 * Checks the formatting commands that act on every cell of the sheet's selection: toggling a font
 * flag, setting vertical or horizontal alignment, and changing font face or size. Each command
 * creates the empty cells of the selection and changes only its own part of the style. The other
 * flags, the other alignment and the rest of the font stay as they were. Fonts come from GetFont
 * by face, size and flags, and a cell's font compares equal to GetFont called with the same three
 * values.
 */
#include "commands/format_cells.h"

#include <gtest/gtest.h>

#include "model/cell.h"
#include "model/range.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

class FormatCellsTest : public testing::Test {
 protected:
  // Creates the row and the cell when they are missing, as GetRow and GetCell do.
  Cell& At(int32_t column, int32_t row) { return sheet.GetRow(row).GetCell(column); }
  void Select(int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow) {
    sheet.SetSelection(std::make_unique<CellRange>(sheet, firstColumn, firstRow, lastColumn, lastRow));
  }
  void SetFont(Cell& cell, std::string_view face, int size, int flags) {
    cell.GetStyle().font = GetFont(face, size, flags);
  }
  int Flags(int32_t column, int32_t row) { return At(column, row).GetStyle().font->flags; }

  Sheet sheet;
};

// The first cell of the selection decides for all; the other flags stay.
TEST_F(FormatCellsTest, FirstCellDecidesWhetherAFlagGoesOnOrOff) {
  struct Case {
    const char* name;
    int flag, a1, b1, wantA1, wantB1;
  };
  // The cases reuse A1 and B1, but each one sets both fonts anew before toggling, so no case
  // depends on the one before.
  const Case cases[] = {
      {"bold first: both lose it", kBold, kBold, 0, 0, 0},
      {"plain first: both get it", kBold, 0, kBold, kBold, kBold},
      {"other flags are kept", kItalic, kBold, kItalic | kUnderline, kBold | kItalic, kItalic | kUnderline},
      {"strike off keeps bold", kStrikeThrough, kStrikeThrough | kBold, kStrikeThrough, kBold, 0},
      {"underline on", kUnderline, 0, 0, kUnderline, kUnderline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetFont(At(0, 1), "Arial", 10, c.a1);
    SetFont(At(1, 1), "Arial", 10, c.b1);
    Select(0, 1, 1, 1);
    // A1 decides for both cells: if it has the flag, both lose it, otherwise both get it. For
    // example, with A1 strike and bold and B1 strike, toggling strike leaves A1 bold and B1 plain.
    ToggleFontFlag(sheet, c.flag);
    EXPECT_EQ(Flags(0, 1), c.wantA1);
    EXPECT_EQ(Flags(1, 1), c.wantB1);
  }
}

TEST_F(FormatCellsTest, FormattingCreatesTheEmptyCellsOfTheSelection) {
  // C5:D6 holds no cells before the toggle.
  Select(2, 5, 3, 6);
  ToggleFontFlag(sheet, kItalic);
  ASSERT_NE(sheet.FindCell(3, 6), nullptr);
  EXPECT_EQ(sheet.FindCell(3, 6)->GetStyle().font->flags, kItalic);
}

TEST_F(FormatCellsTest, VerticalAlignmentFixesAGeneralHorizontalOne) {
  struct Case {
    const char* content;
    int8_t horizontalBefore, vertical, wantHorizontal;
  };
  // A general horizontal alignment becomes right for a number or for a formula giving one, and
  // left for text or an empty cell. A horizontal alignment already set is kept.
  const Case cases[] = {
      {"5", kGeneral, kTop, kRight},
      {"Text", kGeneral, kTop, kLeft},
      {"", kGeneral, kBottom, kLeft},
      {"=1+1", kGeneral, kMiddle, kRight},
      {"5", kCentre, kTop, kCentre},
      {"Text", kRight, kBottom, kRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    At(0, 1).SetContent(c.content);
    // Reset each round, because the previous case left its own alignment in A1.
    At(0, 1).GetStyle().horizontal = c.horizontalBefore;
    Select(0, 1, 0, 1);
    SetVerticalAlignment(sheet, c.vertical);
    EXPECT_EQ(At(0, 1).GetStyle().vertical, c.vertical);
    EXPECT_EQ(At(0, 1).GetStyle().horizontal, c.wantHorizontal);
  }
}

TEST_F(FormatCellsTest, HorizontalAlignmentLeavesTheVerticalOne) {
  At(0, 1).GetStyle().vertical = kTop;
  Select(0, 1, 1, 1);
  SetHorizontalAlignment(sheet, kCentre);
  EXPECT_EQ(At(0, 1).GetStyle().horizontal, kCentre);
  EXPECT_EQ(At(1, 1).GetStyle().horizontal, kCentre);
  EXPECT_EQ(At(0, 1).GetStyle().vertical, kTop);
}

TEST_F(FormatCellsTest, FaceAndSizeEachKeepTheRestOfEveryCellsFont) {
  SetFont(At(0, 1), "Arial", 12, kBold);
  SetFont(At(0, 2), "Courier New", 20, kItalic | kUnderline);
  Select(0, 1, 0, 2);

  SetFontFace(sheet, "Liberation Serif");
  // A1 keeps 12 points and bold, and A2 keeps 20 points, italic and underline; only the face
  // changes.
  EXPECT_EQ(At(0, 1).GetStyle().font, GetFont("Liberation Serif", 12, kBold));
  EXPECT_EQ(At(0, 2).GetStyle().font, GetFont("Liberation Serif", 20, kItalic | kUnderline));

  SetFontSize(sheet, 28);
  EXPECT_EQ(At(0, 1).GetStyle().font, GetFont("Liberation Serif", 28, kBold));
  EXPECT_EQ(At(0, 2).GetStyle().font, GetFont("Liberation Serif", 28, kItalic | kUnderline));
}

}  // namespace
}  // namespace tablyx
