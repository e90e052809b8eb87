/*
 * The mouse half of GridInput: a button-down tries a picture corner, then a picture, then the cell
 * area, then a header boundary lit by an earlier move, and each may leave one drag in drag_.
 * MouseMove feeds that drag the pointer and its change since the previous event, or, outside the
 * cell area, lights header boundaries and remembers them in rowBoundary_ and columnBoundary_, so
 * the next button-down there starts a resize. EndMouse drops the drag, the references and any lit
 * band.
 */
#include <algorithm>
#include <cstdlib>

#include "grid/dropped_pictures.h"
#include "grid/filter_arrow.h"
#include "grid/grid_drags.h"
#include "grid/grid_host.h"
#include "grid/grid_input.h"
#include "grid/grid_metrics.h"
#include "grid/grid_view.h"
#include "model/auto_filter.h"
#include "model/picture.h"
#include "model/range.h"
#include "model/sheet.h"
#include "platform/canvas.h"

// The mouse half of the grid input: button-down picks the drag, moves go to
// it or light the header boundaries, button-up ends it.

namespace tablyx {
namespace {

// Pixels, in each axis, within which a button-down grabs a picture corner.
constexpr int kHandleReach = 6;

double NumberOf(const Cell& cell) { return cell.GetValue()->GetNumber(); }

}  // namespace

void GridInput::MouseDown(int x, int y) {
  // Stored so the first move's change is measured from the button-down.
  previousX_ = x;
  previousY_ = y;
  if (PictureHandleDown(x, y) || PictureDown(x, y)) return;
  Sheet& sheet = view_.ActiveSheet();
  const bool hadPicture = sheet.GetSelectedPicture() != nullptr;
  // Any press that does not hit a picture deselects the selected one.
  sheet.SetSelectedPicture(nullptr);
  if (view_.Geometry().InCellArea(x, y)) return CellAreaDown(x, y);
  // A row boundary lit by the last move wins over a column boundary; with neither lit, a press in
  // the headers starts no drag.
  if (rowBoundary_) drag_ = std::make_unique<RowResizeDrag>(view_, rowBoundary_, y);
  else if (columnBoundary_) drag_ = std::make_unique<ColumnResizeDrag>(view_, columnBoundary_ - 1, x);
  // Erases the handles of the deselected picture; the cell-area path presents on its own.
  if (hadPicture) view_.Present();
}

// A button-down near a corner of the selected picture starts pulling that corner.
bool GridInput::PictureHandleDown(int x, int y) {
  Picture* picture = view_.ActiveSheet().GetSelectedPicture();
  if (!picture) return false;
  const GridGeometry& geometry = view_.Geometry();
  // An anchor that is not on the canvas gives no coordinate, so its corners cannot be grabbed.
  const std::optional<int> xs[] = {geometry.CanvasAnchorX(picture->from), geometry.CanvasAnchorX(picture->to)};
  const std::optional<int> ys[] = {geometry.CanvasAnchorY(picture->from), geometry.CanvasAnchorY(picture->to)};
  for (int handle = 1; handle <= 4; ++handle) {
    // Handle 1 is (from x, from y), 2 is (to x, from y), 3 is (from x, to y) and 4 is (to x, to
    // y); the first handle in reach wins.
    const auto& cornerX = xs[(handle - 1) % 2];
    const auto& cornerY = ys[(handle - 1) / 2];
    // The 64-bit difference keeps abs from overflowing on extreme coordinates.
    if (cornerX && cornerY && std::abs(int64_t{x} - *cornerX) <= kHandleReach &&
        std::abs(int64_t{y} - *cornerY) <= kHandleReach) {
      drag_ = std::make_unique<PictureResizeDrag>(view_, *picture, handle);
      return true;
    }
  }
  return false;
}

// The last picture in list order under the mouse is drawn on top, so it wins.
bool GridInput::PictureDown(int x, int y) {
  const GridGeometry& geometry = view_.Geometry();
  if (!geometry.InCellArea(x, y)) return false;
  const int32_t column = geometry.ColumnAt(x), row = geometry.RowAt(y);
  // The click's offset inside its cell, from the cell's left and top edges on the canvas.
  const int dx = x - geometry.FindColumnSpan(column)->start - geometry.HeaderWidth();
  const int dy = y - geometry.FindRowSpan(row)->start - kColumnHeaderHeight;
  Sheet& sheet = view_.ActiveSheet();
  Picture* hit = nullptr;
  for (const auto& picture : sheet.GetPictures())
    if (picture->Contains(column, row, dx, dy)) hit = picture.get();
  if (!hit) return false;
  sheet.SetSelectedPicture(hit);
  drag_ = std::make_unique<PictureMoveDrag>(view_, *hit);
  view_.Present();
  return true;
}

void GridInput::CellAreaDown(int x, int y) {
  Sheet& sheet = view_.ActiveSheet();
  // While an edit can take a reference, the press anchors it at the clicked cell and the edit
  // stays open.
  if (sheet.CanInsertReference()) {
    sheet.SetRefAnchor(&CellAtPixel(x, y));
    drag_ = std::make_unique<ReferenceDrag>(view_);
  } else {
    if (sheet.IsEditing()) {
      // The open edit is stored before the filter arrow check, so a click on an arrow commits it
      // too.
      CommitEdit(sheet.GetEditText());
      sheet.EndEdit();
    }
    if (FilterArrowDown(x, y)) return;
    Cell& anchor = CellAtPixel(x, y);
    Select(std::make_unique<SingleCell>(anchor));
    view_.Host().ShowSummary(NumberOf(anchor), 1);
    // The selection drag stretches the selection from this cell as the mouse moves.
    drag_ = std::make_unique<SelectionDrag>(view_, anchor);
  }
  view_.Present();
}

// The arrow in a filter's header cell opens its popup; the selection stays.
bool GridInput::FilterArrowDown(int x, int y) {
  const AutoFilter* filter = view_.ActiveSheet().GetAutoFilter();
  const GridGeometry& geometry = view_.Geometry();
  const int32_t row = geometry.RowAt(y), column = geometry.ColumnAt(x);
  if (!filter || !OnFilterArrow(geometry, *filter, row, column, x, y)) return false;
  const auto corner = FilterPopupCorner(geometry, column, row);
  // No popup without a place to put it; the click is then handled as a plain cell click.
  if (!corner) return false;
  view_.Present();
  // The offsets are the popup corner minus the click position.
  view_.Host().OpenFilterPopup(column, corner->x - x, corner->y - y);
  return true;
}

void GridInput::MouseMove(int x, int y) {
  const GridGeometry& geometry = view_.Geometry();
  // The pointer is pinned to the canvas so a drag past the edge keeps the border position; the max
  // keeps the upper bound from going below 0 on an empty canvas.
  x = std::clamp(x, 0, std::max(geometry.CanvasWidth() - 1, 0));
  y = std::clamp(y, 0, std::max(geometry.CanvasHeight() - 1, 0));
  const int ex = x - previousX_, ey = y - previousY_;
  const int headerWidth = geometry.HeaderWidth();
  bool painted = false;
  // Some drags get every move; the others only moves inside the cell area.
  if (drag_ && drag_->FollowsEverywhere()) {
    drag_->Move(x, y, ex, ey);
    painted = true;
  } else if (geometry.InCellArea(x, y)) {
    if (drag_) drag_->Move(x, y, ex, ey);
    view_.GetCanvas().SetCursor(platform::CursorShape::Arrow);
  } else if (x < headerWidth && y > kColumnHeaderHeight) {
    // Boundaries are only tested over the row header below the column header, or over the column
    // header right of the row header.
    rowBoundary_ = BoundaryTest(true, y);
  } else if (x > headerWidth && y < kColumnHeaderHeight) {
    columnBoundary_ = BoundaryTest(false, x);
  }
  // Leaving a header with a boundary lit removes the band.
  if (!painted && ((x > headerWidth && rowBoundary_) || (y > kColumnHeaderHeight && columnBoundary_)))
    view_.PaintAll();
  previousX_ = x;
  previousY_ = y;
}

// Lights the header boundary within reach of the mouse with a band and the
// matching cursor; the header layer drawn first wipes an earlier band.
int32_t GridInput::BoundaryTest(bool rows, int position) {
  // Composing the header layer first wipes a band drawn on an earlier move.
  view_.ShowHeaderLayer(rows);
  const GridGeometry& geometry = view_.Geometry();
  platform::Canvas& canvas = view_.GetCanvas();
  const auto boundary = rows ? geometry.RowBoundaryNear(position) : geometry.ColumnBoundaryNear(position);
  const auto shape = rows ? platform::CursorShape::UpDown : platform::CursorShape::LeftRight;
  canvas.SetCursor(boundary ? shape : platform::CursorShape::Arrow);
  if (!boundary) return 0;
  // The band is 3 pixels wide, centred on the boundary.
  if (rows) canvas.Surface().Box(0, boundary->position - 1, geometry.HeaderWidth(), 3, kBoundaryBand);
  else canvas.Surface().Box(boundary->position - 1, 0, 3, kColumnHeaderHeight, kBoundaryBand);
  canvas.Update();
  // Zero means no boundary is in reach.
  return boundary->index;
}

void GridInput::EndMouse() {
  // Noted before the reset, since only a lit band needs the full repaint.
  const bool boundary = rowBoundary_ || columnBoundary_;
  rowBoundary_ = columnBoundary_ = 0;
  drag_.reset();
  view_.ActiveSheet().ClearRefs();
  if (boundary) view_.PaintAll();
}

void GridInput::Forget() {
  // Unlike EndMouse it neither clears references nor paints, so the sheet is not touched.
  drag_.reset();
  rowBoundary_ = columnBoundary_ = 0;
}

void GridInput::FilesDropped(const std::vector<std::string>& paths) {
  const GridGeometry& geometry = view_.Geometry();
  // Pictures are placed with the canvas size; the paths that could not be read come back for the
  // message.
  const std::vector<std::string> unreadable =
      PlaceDroppedPictures(view_.ActiveSheet(), paths, geometry.CanvasWidth(), geometry.CanvasHeight());
  view_.RedrawPictures();
  view_.Present();
  if (!unreadable.empty()) view_.Host().TellUser(UnreadableImagesMessage(unreadable));
}

}  // namespace tablyx
