/*
 * Carries out the mouse drags; each Move receives the canvas position and the step since the
 * previous position. The selection and reference drags turn the pixel into a cell through the
 * view's input and act only when that cell changes. The picture and header drags apply the step to
 * the model. Those four hold an UndoGroup on the workbook for as long as the drag object lives.
 */
#include "grid/grid_drags.h"

#include "commands/block_sum.h"
#include "commands/edit_commands.h"
#include "grid/grid_host.h"
#include "grid/grid_input.h"
#include "grid/grid_view.h"
#include "model/range.h"
#include "model/sheet.h"

namespace tablyx {

void SelectionDrag::Move(int x, int y, int, int) {
  Cell& cell = view_.Input().CellAtPixel(x, y);
  // Compared by address, so moving inside the same cell neither reselects nor sums the block
  // again.
  if (&cell == last_) return;
  last_ = &cell;
  Sheet& sheet = view_.ActiveSheet();
  // The block runs from the anchor cell to the cell under the mouse; the sum is taken from the
  // selection that results.
  view_.Input().Select(MakeBlock(anchor_, cell, sheet));
  const BlockSum total = SumBlock(sheet, BlockOf(sheet.GetSelection()));
  view_.Host().ShowSummary(total.sum, total.count);
  view_.Present();
}

void ReferenceDrag::Move(int x, int y, int, int) {
  Sheet& sheet = view_.ActiveSheet();
  // Acts only while the sheet is editing and a reference anchor has been set.
  if (!sheet.IsEditing() || !sheet.GetRefAnchor()) return;
  Cell& cell = view_.Input().CellAtPixel(x, y);
  if (&cell == sheet.GetRefEnd()) return;
  sheet.SetRefEnd(&cell);
  view_.Present();
}

PictureMoveDrag::PictureMoveDrag(GridView& view, Picture& picture)
    : view_(view), picture_(picture), undo_(view.Host().GetWorkbook()) {}

void PictureMoveDrag::Move(int, int, int ex, int ey) {
  MovePicture(view_.ActiveSheet(), picture_, ex, ey);
  view_.RedrawPictures();
  view_.Present();
}

PictureResizeDrag::PictureResizeDrag(GridView& view, Picture& picture, int handle)
    : view_(view), picture_(picture), handle_(handle), undo_(view.Host().GetWorkbook()) {}

void PictureResizeDrag::Move(int, int, int ex, int ey) {
  Sheet& sheet = view_.ActiveSheet();
  // The corner held follows the mouse; the opposite corner stays.
  switch (handle_) {
    // Top-left: growing by the negative step and moving by the step keeps the bottom-right fixed;
    // with ex = 5 the width shrinks by 5 and the left edge moves 5 to the right.
    case 1:
      ResizePicture(sheet, picture_, -ex, -ey);
      MovePicture(sheet, picture_, ex, ey);
      break;
    case 2:
      ResizePicture(sheet, picture_, ex, -ey);
      MovePicture(sheet, picture_, 0, ey);
      break;
    case 3:
      ResizePicture(sheet, picture_, -ex, ey);
      MovePicture(sheet, picture_, ex, 0);
      break;
    // Handle 4, and any value not listed above, only resizes, so the top-left corner stays where
    // it is.
    default: ResizePicture(sheet, picture_, ex, ey); break;
  }
  view_.RedrawPictures();
  view_.Present();
}

RowResizeDrag::RowResizeDrag(GridView& view, int32_t row, int y)
    : view_(view), row_(row), lastY_(y), undo_(view.Host().GetWorkbook()) {}

void RowResizeDrag::Move(int, int y, int, int) {
  Sheet& sheet = view_.ActiveSheet();
  // The new height is the current height plus the movement since the last call; the whole view is
  // repainted because every row below shifts.
  SetRowHeight(sheet, row_, sheet.GetRowHeight(row_) + y - lastY_);
  lastY_ = y;
  view_.PaintAll();
}

ColumnResizeDrag::ColumnResizeDrag(GridView& view, int32_t column, int x)
    : view_(view), column_(column), lastX_(x), undo_(view.Host().GetWorkbook()) {}

void ColumnResizeDrag::Move(int x, int, int, int) {
  Sheet& sheet = view_.ActiveSheet();
  // Same as for rows: the width changes by the step since the last x, and all columns to the right
  // shift.
  SetColumnWidth(sheet, column_, sheet.FindColumnWidth(column_) + x - lastX_);
  lastX_ = x;
  view_.PaintAll();
}

}  // namespace tablyx
