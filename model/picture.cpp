#include "model/picture.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

int32_t ColumnOf(const PictureAnchor& anchor) { return anchor.cell ? anchor.cell->GetColumn() : 0; }
int32_t RowOf(const PictureAnchor& anchor) { return anchor.cell ? anchor.cell->GetRow() : 1; }

// Carries an offset along one axis (columns or rows) over cell edges until it
// lies within the cell at position; onStep follows each step. Forward it stops
// at the last position with the offset on that cell's far edge; backward it
// stops at first, and the part of the offset that did not fit is returned
// (negative), 0 when everything fitted.
template <class SizeOf, class OnStep>
int64_t WalkAxis(int32_t& position, int64_t& offset, int32_t first, SizeOf sizeOf, OnStep onStep) {
  while (offset > sizeOf(position)) {
    if (position == INT32_MAX) {
      offset = sizeOf(position);
      break;
    }
    offset -= sizeOf(position++);
    onStep();
  }
  while (offset < 0) {
    if (position <= first) {
      const int64_t shortfall = offset;
      offset = 0;
      return shortfall;
    }
    offset += sizeOf(--position);
    onStep();
  }
  return 0;
}

// Adds delta to a size that stays between 1 and INT_MAX; delta becomes what was added.
void Grow(int& size, int& delta) {
  const int64_t grown = std::clamp<int64_t>(int64_t{size} + delta, 1, INT_MAX);
  delta = static_cast<int>(grown - size);
  size = static_cast<int>(grown);
}

}  // namespace

std::unique_ptr<Picture> Picture::Create(DecodedImage image, std::vector<unsigned char> bytes, std::string fileName,
                                         Sheet& sheet, double areaWidth, double areaHeight) {
  auto picture = std::make_unique<Picture>();
  picture->imageWidth = image.width;
  picture->imageHeight = image.height;
  picture->pixels = std::move(image.pixels);

  const double w = picture->imageWidth, h = picture->imageHeight;
  const double scale = h * areaWidth <= w * areaHeight ? areaWidth / w : areaHeight / h;
  if (scale < 1) {
    // An area of no size leaves the picture a pixel.
    picture->width = std::max(1, static_cast<int>(std::lround(std::max(0.0, w * scale))));
    picture->height = std::max(1, static_cast<int>(std::lround(std::max(0.0, h * scale))));
  } else {
    picture->width = picture->imageWidth;
    picture->height = picture->imageHeight;
  }

  const int32_t top = sheet.GetTopRow();
  const int32_t left = sheet.GetLeftColumn();
  picture->from = {&sheet.GetRow(top).GetCell(left), 0, 0};
  int32_t column = left, row = top;
  int64_t dx = picture->width, dy = picture->height;
  auto none = [] {};
  WalkAxis(column, dx, 0, [&](int32_t c) { return sheet.FindColumnWidth(c); }, none);
  WalkAxis(row, dy, 1, [&](int32_t r) { return sheet.GetRowHeight(r); }, none);
  picture->to = {&sheet.GetRow(row).GetCell(column), static_cast<int>(dx), static_cast<int>(dy)};

  picture->data = std::move(bytes);
  picture->fileName = std::move(fileName);
  return picture;
}

bool Picture::Contains(int32_t column, int32_t row, int dx, int dy) const {
  const int32_t fromColumn = ColumnOf(from), toColumn = ColumnOf(to);
  const int32_t fromRow = RowOf(from), toRow = RowOf(to);
  return (column > fromColumn || (column == fromColumn && dx >= from.dx)) &&
         (column < toColumn || (column == toColumn && dx <= to.dx)) &&
         (row > fromRow || (row == fromRow && dy >= from.dy)) && (row < toRow || (row == toRow && dy <= to.dy));
}

void Picture::MoveAnchor(PictureAnchor& anchor, int& deltaX, int& deltaY, Sheet& sheet) {
  int32_t column = ColumnOf(anchor);
  int32_t row = RowOf(anchor);
  int64_t dx = int64_t{anchor.dx} + deltaX;
  int64_t dy = int64_t{anchor.dy} + deltaY;
  // Only the cell where the anchor ends is made, not one per cell crossed.
  bool moved = !anchor.cell;
  auto stepped = [&] { moved = true; };
  auto columnWidth = [&](int32_t c) { return sheet.FindColumnWidth(c); };
  auto rowHeight = [&](int32_t r) { return sheet.GetRowHeight(r); };
  deltaX = static_cast<int>(deltaX - WalkAxis(column, dx, 0, columnWidth, stepped));
  deltaY = static_cast<int>(deltaY - WalkAxis(row, dy, 1, rowHeight, stepped));
  if (moved) anchor.cell = &sheet.GetRow(row).GetCell(column);
  anchor.dx = static_cast<int>(dx);
  anchor.dy = static_cast<int>(dy);
}

void Picture::Move(int ex, int ey, Sheet& sheet) {
  MoveAnchor(from, ex, ey, sheet);
  MoveAnchor(to, ex, ey, sheet);
}

void Picture::Resize(int ew, int eh, Sheet& sheet) {
  Grow(width, ew);
  Grow(height, eh);
  // The far corner is found again from the near one: at the sheet's end it
  // was held back, and moving it by the change could pass the near corner.
  to = from;
  int dx = width, dy = height;
  MoveAnchor(to, dx, dy, sheet);
}

}  // namespace tablyx
