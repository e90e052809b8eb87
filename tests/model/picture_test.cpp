/*
 * Tests how a Picture is built from a decoded PNG and how it is placed, moved, resized and
 * hit-tested on a sheet. A picture is held by two corners, from and to, each a cell plus pixel
 * offsets dx and dy inside it. Create scales the image down to the given cell area, keeping its
 * aspect ratio, and anchors it at the sheet's scroll position. Move and Resize carry the corners
 * across column widths and row heights.
 */
#include "model/picture.h"

#include <gtest/gtest.h>

#include <climits>

#include "io/image/image_decoder.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "tests/io/image/test_images.h"

namespace tablyx {
namespace {

std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A picture of a PNG of the given size, placed in a cell area of areaWidth x areaHeight.
std::unique_ptr<Picture> PngPicture(Sheet& sheet, int imageWidth, int imageHeight, double areaWidth,
                                    double areaHeight) {
  const std::string png = testing::MakePng(imageWidth, imageHeight);
  std::optional<DecodedImage> image = DecodeImage(png);
  // EXPECT rather than ASSERT, because gtest's ASSERT needs a function returning void. The
  // caller's ASSERT_TRUE on the result then stops the test.
  EXPECT_TRUE(image);
  if (!image) return nullptr;
  return Picture::Create(std::move(*image), Bytes(png), "p.png", sheet, areaWidth, areaHeight);
}

std::pair<int32_t, int32_t> Where(const PictureAnchor& anchor) {
  return {anchor.cell->GetColumn(), anchor.cell->GetRow()};
}

TEST(Picture, ShrinksToTheCellAreaButNeverEnlarges) {
  Sheet sheet;
  // 1000 by 500 into 400 by 300 is bound by width at scale 0.4, giving 400 by 200. The tall 50 by
  // 600 is bound by height at 0.5, giving 25 by 300. 100 by 50 already fits and keeps its size.
  auto big = PngPicture(sheet, 1000, 500, 400, 300);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->width, 400);
  EXPECT_EQ(big->height, 200);
  EXPECT_EQ(big->imageWidth, 1000);
  auto tall = PngPicture(sheet, 50, 600, 400, 300);
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->width, 25);
  EXPECT_EQ(tall->height, 300);
  auto small = PngPicture(sheet, 100, 50, 400, 300);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 100);
  EXPECT_EQ(small->height, 50);
  EXPECT_EQ(small->data, Bytes(testing::MakePng(100, 50)));
  EXPECT_EQ(small->fileName, "p.png");
  // One pixel entry per image pixel: 100 times 50.
  EXPECT_EQ(small->pixels.size(), 5000u);
  // A window too small to leave any cell area still gives a picture of at least one pixel.
  auto squeezed = PngPicture(sheet, 100, 50, -20, -8);
  ASSERT_TRUE(squeezed);
  EXPECT_EQ(squeezed->width, 1);
  EXPECT_EQ(squeezed->height, 1);
}

TEST(Picture, AnchorsAtTheScrollPositionAndSpansCells) {
  Sheet sheet;
  sheet.SetTopRow(5);
  sheet.SetLeftColumn(0);
  sheet.GetRow(6).SetHeight(10);
  auto picture = PngPicture(sheet, 250, 40, 2000, 2000);
  ASSERT_TRUE(picture);
  // The from corner sits at the top-left visible cell, column A of row 5, with no offset.
  EXPECT_EQ(Where(picture->from), std::make_pair(0, 5));
  EXPECT_EQ(picture->from.dx, 0);
  EXPECT_EQ(picture->from.dy, 0);
  // 250 = 100 + 100 + 50 across columns A, B into C; 40 = 18 + 10 + 12 across rows 5, 6 into 7.
  EXPECT_EQ(Where(picture->to), std::make_pair(2, 7));
  EXPECT_EQ(picture->to.dx, 50);
  EXPECT_EQ(picture->to.dy, 12);
}

// Builds a picture by hand, with both corners in one cell of row 1 and the to corner width and
// height beyond the from offset.
Picture MakePicture(Sheet& sheet, int width, int height, int32_t column, int dx) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.from = {&sheet.GetRow(1).GetCell(column), dx, 0};
  picture.to = {&sheet.GetRow(1).GetCell(column), dx + width, height};
  return picture;
}

TEST(Picture, MoveStopsAtTheSheetEdgeAndKeepsTheSize) {
  Sheet sheet;
  Picture picture = MakePicture(sheet, 20, 10, 0, 3);
  // Moving up and left past the sheet's first cell clamps the from corner to offset 0. The to
  // corner shifts by the same clamped amounts, -3 and 0, so the size stays 20 by 10.
  picture.Move(-10, -5, sheet);
  EXPECT_EQ(Where(picture.from), std::make_pair(0, 1));
  EXPECT_EQ(picture.from.dx, 0);
  EXPECT_EQ(picture.from.dy, 0);
  EXPECT_EQ(picture.to.dx, 20);
  EXPECT_EQ(picture.to.dy, 10);
  EXPECT_EQ(picture.width, 20);
  // Across cells: right by 190 moves dx 0 into column B at 90, and the to corner from 20 to 210: column C at 10.
  picture.Move(190, 30, sheet);
  EXPECT_EQ(Where(picture.from), std::make_pair(1, 2));
  EXPECT_EQ(picture.from.dx, 90);
  // Down by 30, dy 0 passes row 1's 18 pixels into row 2 at 12. The to corner's 10 + 30 = 40
  // passes rows 1 and 2, 36 pixels, into row 3 at 4.
  EXPECT_EQ(picture.from.dy, 12);
  EXPECT_EQ(Where(picture.to), std::make_pair(2, 3));
  EXPECT_EQ(picture.to.dx, 10);
  EXPECT_EQ(picture.to.dy, 4);
  // And back left past cell borders.
  picture.Move(-95, -15, sheet);
  EXPECT_EQ(Where(picture.from), std::make_pair(0, 1));
  // From column B at 90, moving left 95 gives -5, which is 95 into column A. dy 12 - 15 = -3
  // becomes 15 into row 1.
  EXPECT_EQ(picture.from.dx, 95);
  EXPECT_EQ(picture.from.dy, 15);
}

TEST(Picture, AFarMoveMakesOnlyTheCellsOfItsCorners) {
  Sheet sheet;
  Picture picture = MakePicture(sheet, 20, 10, 0, 3);
  size_t before = sheet.GetCellCount();
  picture.Move(100 * 100000, 18 * 100000 + 5, sheet);  // 100,000 columns and rows on
  EXPECT_EQ(Where(picture.from), std::make_pair(100000, 100001));
  EXPECT_EQ(picture.from.dx, 3);
  EXPECT_EQ(picture.from.dy, 5);
  // The walk across 100,000 cells must not create the cells it passes: at most the two corner
  // cells are new.
  EXPECT_LE(sheet.GetCellCount(), before + 2);
  // Shrinking far below zero stops at one pixel and adds at most one more cell, where the to
  // corner lands.
  picture.Resize(-1000000, -1000000, sheet);
  EXPECT_EQ(picture.width, 1);
  EXPECT_LE(sheet.GetCellCount(), before + 3);
}

TEST(Picture, AtTheSheetsEndTheFarCornerNeverPassesTheNearOne) {
  Sheet sheet;
  sheet.SetTopRow(INT32_MAX - 2);  // three rows left: 54 of the picture's 300 pixels fit
  auto picture = PngPicture(sheet, 10, 300, 400, 400);
  ASSERT_TRUE(picture);
  EXPECT_EQ(Where(picture->to).second, INT32_MAX);
  // Height 300 - 290 = 10 fits inside the from row, so the to corner moves back onto the from
  // cell.
  picture->Resize(0, -290, sheet);  // 10 pixels high: inside the first row
  EXPECT_EQ(Where(picture->to), Where(picture->from));
  EXPECT_EQ(picture->to.dy, 10);
}

TEST(Picture, ResizeNeverGoesBelowOnePixel) {
  Sheet sheet;
  Picture picture = MakePicture(sheet, 5, 8, 1, 10);
  // Width 5 - 20 clamps at 1, so the to corner moves left by only 4, from 15 to 11. Height grows 8
  // + 4 = 12.
  picture.Resize(-20, 4, sheet);
  EXPECT_EQ(picture.width, 1);
  EXPECT_EQ(picture.height, 12);
  EXPECT_EQ(picture.to.dx, 11);  // moved left by 4 only
  EXPECT_EQ(picture.to.dy, 12);
  // Width 1 + 200 = 201 from column B at 10 reaches dx 211, which is column D at 11. Height clamps
  // to 1.
  picture.Resize(200, -100, sheet);
  EXPECT_EQ(picture.width, 201);
  EXPECT_EQ(picture.height, 1);
  EXPECT_EQ(Where(picture.to), std::make_pair(3, 1));
  EXPECT_EQ(picture.to.dx, 11);
  EXPECT_EQ(picture.to.dy, 1);
}

TEST(Picture, ContainsPointsUpToAndOnItsCorners) {
  Sheet sheet;
  Picture picture;
  picture.from = {&sheet.GetRow(2).GetCell(1), 10, 5};
  picture.to = {&sheet.GetRow(4).GetCell(3), 20, 7};
  struct Case {
    int32_t column, row;
    int dx, dy;
    bool inside;
  };
  // Both corners count as inside. A point is compared by cell before offset, so C3 at 0,0 lies
  // inside, while E3 at 0,0 is outside even at offset 0.
  const Case cases[] = {
      {1, 2, 10, 5, true},   {3, 4, 20, 7, true},  {2, 3, 0, 0, true},  {1, 2, 9, 5, false},
      {1, 2, 10, 4, false},  {3, 4, 21, 7, false}, {3, 4, 20, 8, false}, {0, 3, 50, 5, false},
      {4, 3, 0, 0, false},   {2, 1, 5, 5, false},  {2, 5, 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(picture.Contains(c.column, c.row, c.dx, c.dy), c.inside) << c.column << " " << c.row << " " << c.dx;
}

}  // namespace
}  // namespace tablyx
