#include "grid/grid_input.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "commands/edit_commands.h"
#include "grid/dropped_pictures.h"
#include "grid/grid_drags.h"
#include "grid/grid_host.h"
#include "grid/grid_metrics.h"
#include "grid/grid_view.h"
#include "model/picture.h"
#include "model/range.h"
#include "model/sheet.h"
#include "platform/canvas.h"

namespace tablyx {
namespace {

constexpr int kHandleReach = 6;

double NumberOf(const Cell& cell) { return cell.GetValue()->GetNumber(); }

// The text without its last character (a whole UTF-8 sequence).
std::string WithoutLastCharacter(std::string text) {
  if (text.empty()) return text;
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  text.erase(end);
  return text;
}

}  // namespace

GridInput::GridInput(GridView& view) : view_(view) {}
GridInput::~GridInput() = default;

void GridInput::Bind(platform::Canvas& canvas) {
  canvas.onCharacter = [this](const std::string& character) { TypeCharacter(character); };
  canvas.onKeyDown = [this](platform::Key key, int) { KeyDown(key); };
  canvas.onKeyUp = [this](platform::Key key, int) { KeyUp(key); };
  canvas.onWheel = [this](int steps) { Wheel(steps); };
  canvas.onHorizontalWheel = [this](int steps) { view_.ScrollColumns(steps); };
  canvas.onMouseDown = [this](platform::MouseButton button, int x, int y) {
    if (button == platform::MouseButton::Left) MouseDown(x, y);
  };
  canvas.onMouseMove = [this](int x, int y) { MouseMove(x, y); };
  canvas.onMouseUp = [this](platform::MouseButton button, int, int) {
    if (button == platform::MouseButton::Left) EndMouse();
  };
  canvas.onFocusLost = [this] { EndMouse(); };
  canvas.onDoubleClick = [this](int, int) { StartEditing(); };
  canvas.onFilesDropped = [this](const std::vector<std::string>& paths) { FilesDropped(paths); };
}

Cell& GridInput::CellAtPixel(int x, int y) {
  const GridGeometry& geometry = view_.Geometry();
  return view_.ActiveSheet().GetRow(geometry.RowAt(y)).GetCell(geometry.ColumnAt(x));
}

void GridInput::Select(std::unique_ptr<Range> range) {
  Sheet& sheet = view_.ActiveSheet();
  sheet.SetSelection(std::move(range));
  const Cell* active = sheet.FindCell(sheet.GetSelection().GetFirstColumn(), sheet.GetSelection().GetFirstRow());
  view_.Host().ShowInFormulaBar(active ? active->GetContentText() : std::string());
}

// --- keys ---

void GridInput::TypeCharacter(std::string_view character) {
  Sheet& sheet = view_.ActiveSheet();
  // Typing over a cell replaces its content.
  sheet.BeginEdit((sheet.IsEditing() ? sheet.GetEditText() : std::string()) + std::string(character));
  view_.ShowEditor();
}

void GridInput::KeyDown(platform::Key key) {
  switch (key) {
    case platform::Key::Left: MoveSelection(-1, 0); break;
    case platform::Key::Right: MoveSelection(1, 0); break;
    case platform::Key::Up: MoveSelection(0, -1); break;
    case platform::Key::Down: MoveSelection(0, 1); break;
    default: break;
  }
}

void GridInput::KeyUp(platform::Key key) {
  Sheet& sheet = view_.ActiveSheet();
  switch (key) {
    case platform::Key::Backspace:
      if (sheet.IsEditing() && !sheet.GetEditText().empty()) {
        sheet.BeginEdit(WithoutLastCharacter(sheet.GetEditText()));
        view_.ShowEditor();
      }
      break;
    case platform::Key::Escape: sheet.EndEdit(); break;
    case platform::Key::Tab: MoveSelection(1, 0); break;
    case platform::Key::Return: MoveSelection(0, 1); break;
    default: break;
  }
}

void GridInput::StartEditing() {
  Sheet& sheet = view_.ActiveSheet();
  if (!sheet.IsEditing()) {
    const Cell* active = sheet.FindCell(sheet.GetSelection().GetFirstColumn(), sheet.GetSelection().GetFirstRow());
    sheet.BeginEdit(active ? active->GetContentText() : std::string());
  }
  view_.Present();
}

void GridInput::CommitEdit(const std::string& text) {
  SetCellContent(*view_.ActiveSheet().GetActiveCell(), text);
  view_.RedrawCellLayer();
}

void GridInput::MoveSelection(int dx, int dy) {
  Sheet& sheet = view_.ActiveSheet();
  if (sheet.IsEditing()) {
    CommitEdit(sheet.GetEditText());
    sheet.EndEdit();
  }
  int64_t column = sheet.GetSelection().GetFirstColumn();
  int64_t row = sheet.GetSelection().GetFirstRow();
  // Hidden rows and columns are stepped over; only the sheet's edges stop the move.
  while (true) {
    column += dx;
    row += dy;
    if (column < 0 || row < 1 || column > INT32_MAX || row > INT32_MAX) return view_.Present();
    const bool columnShown = dx == 0 || sheet.FindColumnWidth(static_cast<int32_t>(column)) > 0;
    const bool rowShown = dy == 0 || sheet.GetRowHeight(static_cast<int32_t>(row)) > 0;
    if (columnShown && rowShown) break;
  }
  const int32_t c = static_cast<int32_t>(column), r = static_cast<int32_t>(row);
  Cell& cell = sheet.GetRow(r).GetCell(c);
  Select(std::make_unique<CellAddress>(sheet, c, r));
  view_.Host().ShowSummary(NumberOf(cell), 1);
  Scroll(c, r, dx, dy);
}

void GridInput::Scroll(int32_t column, int32_t row, int dx, int dy) {
  Sheet& sheet = view_.ActiveSheet();
  const GridGeometry& geometry = view_.Geometry();
  int32_t left = sheet.GetLeftColumn(), top = sheet.GetTopRow();
  if (dx > 0) left = geometry.LeftColumnShowing(column);
  if (dy > 0) top = geometry.TopRowShowing(row);
  if (column < geometry.LeftColumn()) left = column;
  if (row < geometry.TopRow()) top = row;
  const bool scrolled = left != sheet.GetLeftColumn() || top != sheet.GetTopRow();
  sheet.SetLeftColumn(left);
  sheet.SetTopRow(top);
  if (scrolled) view_.PaintAll();
  else view_.Present();
}

void GridInput::Wheel(int steps) {
  Sheet& sheet = view_.ActiveSheet();
  const int64_t top = int64_t{sheet.GetTopRow()} - steps;
  sheet.SetTopRow(static_cast<int32_t>(std::clamp<int64_t>(top, 1, INT32_MAX)));
  view_.Paint(false);
}

// --- mouse ---

void GridInput::MouseDown(int x, int y) {
  previousX_ = x;
  previousY_ = y;
  if (PictureHandleDown(x, y) || PictureDown(x, y)) return;
  Sheet& sheet = view_.ActiveSheet();
  const bool hadPicture = sheet.GetSelectedPicture() != nullptr;
  sheet.SetSelectedPicture(nullptr);
  if (view_.Geometry().InCellArea(x, y)) return CellAreaDown(x, y);
  if (rowBoundary_) drag_ = std::make_unique<RowResizeDrag>(view_, rowBoundary_, y);
  else if (columnBoundary_) drag_ = std::make_unique<ColumnResizeDrag>(view_, columnBoundary_ - 1, x);
  if (hadPicture) view_.Present();
}

// A button-down near a corner of the selected picture starts pulling that corner.
bool GridInput::PictureHandleDown(int x, int y) {
  Picture* picture = view_.ActiveSheet().GetSelectedPicture();
  if (!picture) return false;
  const GridGeometry& geometry = view_.Geometry();
  const std::optional<int> xs[] = {geometry.CanvasAnchorX(picture->from), geometry.CanvasAnchorX(picture->to)};
  const std::optional<int> ys[] = {geometry.CanvasAnchorY(picture->from), geometry.CanvasAnchorY(picture->to)};
  for (int handle = 1; handle <= 4; ++handle) {
    const auto& cornerX = xs[(handle - 1) % 2];
    const auto& cornerY = ys[(handle - 1) / 2];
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
  if (sheet.CanInsertReference()) {
    sheet.SetRefAnchor(&CellAtPixel(x, y));
    drag_ = std::make_unique<ReferenceDrag>(view_);
  } else {
    if (sheet.IsEditing()) {
      CommitEdit(sheet.GetEditText());
      sheet.EndEdit();
    }
    Cell& anchor = CellAtPixel(x, y);
    Select(std::make_unique<SingleCell>(anchor));
    view_.Host().ShowSummary(NumberOf(anchor), 1);
    drag_ = std::make_unique<SelectionDrag>(view_, anchor);
  }
  view_.Present();
}

void GridInput::MouseMove(int x, int y) {
  const GridGeometry& geometry = view_.Geometry();
  x = std::clamp(x, 0, std::max(geometry.CanvasWidth() - 1, 0));
  y = std::clamp(y, 0, std::max(geometry.CanvasHeight() - 1, 0));
  const int ex = x - previousX_, ey = y - previousY_;
  const int headerWidth = geometry.HeaderWidth();
  bool painted = false;
  if (drag_ && drag_->FollowsEverywhere()) {
    drag_->Move(x, y, ex, ey);
    painted = true;
  } else if (geometry.InCellArea(x, y)) {
    if (drag_) drag_->Move(x, y, ex, ey);
    view_.GetCanvas().SetCursor(platform::CursorShape::Arrow);
  } else if (x < headerWidth && y > kColumnHeaderHeight) {
    rowBoundary_ = RowBoundaryTest(y);
  } else if (x > headerWidth && y < kColumnHeaderHeight) {
    columnBoundary_ = ColumnBoundaryTest(x);
  }
  // Leaving a header with a boundary lit removes the band.
  if (!painted && ((x > headerWidth && rowBoundary_) || (y > kColumnHeaderHeight && columnBoundary_)))
    view_.PaintAll();
  previousX_ = x;
  previousY_ = y;
}

int32_t GridInput::RowBoundaryTest(int y) {
  view_.ShowHeaderLayer(true);
  const GridGeometry& geometry = view_.Geometry();
  platform::Canvas& canvas = view_.GetCanvas();
  const auto boundary = geometry.RowBoundaryNear(y);
  canvas.SetCursor(boundary ? platform::CursorShape::UpDown : platform::CursorShape::Arrow);
  if (!boundary) return 0;
  canvas.Surface().Box(0, boundary->position - 1, geometry.HeaderWidth(), 3, kBoundaryBand);
  canvas.Update();
  return boundary->index;
}

int32_t GridInput::ColumnBoundaryTest(int x) {
  view_.ShowHeaderLayer(false);
  const GridGeometry& geometry = view_.Geometry();
  platform::Canvas& canvas = view_.GetCanvas();
  const auto boundary = geometry.ColumnBoundaryNear(x);
  canvas.SetCursor(boundary ? platform::CursorShape::LeftRight : platform::CursorShape::Arrow);
  if (!boundary) return 0;
  canvas.Surface().Box(boundary->position - 1, 0, 3, kColumnHeaderHeight, kBoundaryBand);
  canvas.Update();
  return boundary->index;
}

void GridInput::EndMouse() {
  const bool boundary = rowBoundary_ || columnBoundary_;
  rowBoundary_ = columnBoundary_ = 0;
  drag_.reset();
  view_.ActiveSheet().ClearRefs();
  if (boundary) view_.PaintAll();
}

void GridInput::Forget() {
  drag_.reset();
  rowBoundary_ = columnBoundary_ = 0;
}

void GridInput::FilesDropped(const std::vector<std::string>& paths) {
  const GridGeometry& geometry = view_.Geometry();
  const std::vector<std::string> unreadable =
      PlaceDroppedPictures(view_.ActiveSheet(), paths, geometry.CanvasWidth(), geometry.CanvasHeight());
  view_.RedrawPictures();
  view_.Present();
  if (!unreadable.empty()) view_.Host().TellUser(UnreadableImagesMessage(unreadable));
}

}  // namespace tablyx
