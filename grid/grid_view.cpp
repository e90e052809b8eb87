/*
 * Draws the active sheet in one canvas through four off-screen layers, row header, column header,
 * cells and pictures, and owns the GridInput bound to that canvas. Paint rebuilds the geometry and
 * header layers when the sheet, its scroll position or the canvas size changed since the last
 * build, repaints the cell layer and composes; Present only composes the layers it has. DrawCell,
 * RedrawCellLayer and RedrawPictures update a layer without showing it, so a Present or Compose
 * must follow. built_ and builtSheet_ keep the layers from being used before the first build or
 * for another sheet.
 */
#include "grid/grid_view.h"

#include <algorithm>
#include <climits>

#include "commands/edit_commands.h"
#include "grid/cell_painter.h"
#include "grid/frame_painter.h"
#include "grid/grid_host.h"
#include "grid/grid_input.h"
#include "grid/grid_metrics.h"
#include "grid/header_painter.h"
#include "model/auto_filter.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/canvas.h"

namespace tablyx {

// All layers start empty; only the pictures layer gets true as its third argument, and input_ is
// made last because it takes this view.
GridView::GridView(GridHost& host, platform::Window& window, int x, int y, int width, int height)
    : host_(host),
      canvas_(std::make_unique<platform::Canvas>(window, x, y, width, height)),
      rowHeader_(0, 0, false, canvas_->Surface().DevicePixelRatio()),
      columnHeader_(0, 0, false, canvas_->Surface().DevicePixelRatio()),
      cells_(0, 0, false, canvas_->Surface().DevicePixelRatio()),
      pictures_(0, 0, true, canvas_->Surface().DevicePixelRatio()),
      handle_(platform::Image::Resource("handle.png")),
      input_(std::make_unique<GridInput>(*this)) {
  canvas_->SetAcceptsDrops(true);
  input_->Bind(*canvas_);
}

GridView::~GridView() = default;

platform::Canvas& GridView::GetCanvas() { return *canvas_; }

Sheet& GridView::ActiveSheet() const { return host_.GetWorkbook().GetActiveSheet(); }

void GridView::SetGeometry(int x, int y, int width, int height) { canvas_->SetGeometry(x, y, width, height); }

void GridView::DrawCell(int32_t row, int32_t column) {
  // Before the first build there is no geometry to place the cell.
  if (!built_) return;
  const Span* rowSpan = geometry_.FindRowSpan(row);
  const Span* columnSpan = geometry_.FindColumnSpan(column);
  // The last built span lies just outside the view.
  if (!rowSpan || !columnSpan || rowSpan == &geometry_.RowSpans().back() ||
      columnSpan == &geometry_.ColumnSpans().back())
    return;
  // Inside a filter's block the stored cell may show on another row; the
  // repaint that follows every change draws it where it shows.
  const AutoFilter* filter = ActiveSheet().GetAutoFilter();
  // Cells inside a filter's block are left to the next full repaint of the cell layer.
  if (filter && filter->Contains(row, column)) return;
  PaintOneCell(cells_, ActiveSheet().FindCell(column, row), *columnSpan, *rowSpan);
}

void GridView::PaintAll() { Paint(true); }
void GridView::PaintCells() { Paint(false); }

void GridView::Rebuild(Sheet& sheet) {
  // A sheet change drops the drag and lit boundaries that belonged to the old sheet.
  if (builtSheet_ != &sheet) input_->Forget();
  geometry_.Build(sheet, canvas_->Width(), canvas_->Height());
  builtSheet_ = &sheet;
  built_ = true;
  // The sheet keeps the header width of the geometry just built.
  sheet.SetHeaderWidth(geometry_.HeaderWidth());
  PaintRowHeader(rowHeader_, geometry_);
  PaintColumnHeader(columnHeader_, geometry_);
}

bool GridView::EnsureCellLayerSize() {
  const int width = geometry_.CellAreaWidth(), height = geometry_.CellAreaHeight();
  // Returns whether the layers were resized, so Paint knows to redraw the pictures.
  if (cells_.Width() == width && cells_.Height() == height) return false;
  cells_.Resize(width, height);
  pictures_.Resize(width, height);
  return true;
}

void GridView::Paint(bool rebuild) {
  Sheet& sheet = ActiveSheet();
  // Any change to the sheet, its top row or left column since the last paint, or to the canvas
  // size forces a rebuild; a wheel step that moves the top row makes these differ.
  rebuild = rebuild || !built_ || builtSheet_ != &sheet || sheet.GetTopRow() != sheet.GetPaintedTopRow() ||
            sheet.GetLeftColumn() != sheet.GetPaintedLeftColumn() || canvas_->Width() != geometry_.CanvasWidth() ||
            canvas_->Height() != geometry_.CanvasHeight();
  if (rebuild) Rebuild(sheet);
  const bool resized = EnsureCellLayerSize();
  PaintCellArea(cells_, sheet, geometry_);
  // The pictures layer is kept across paints unless the geometry or the layer size changed.
  if (rebuild || resized) PaintPictures(pictures_, sheet, geometry_, pictureImages_);
  Compose(kRowHeader | kColumnHeader | kCells | kFrames | kPictures, Editor::AsSheet);
  // Recorded from the geometry so the next Paint can tell whether the view moved.
  sheet.SetPaintedTopRow(geometry_.TopRow());
  sheet.SetPaintedLeftColumn(geometry_.LeftColumn());
}

void GridView::RedrawCellLayer() {
  if (!built_) return;
  PaintCellArea(cells_, ActiveSheet(), geometry_);
}

void GridView::Present() {
  // Falls back to a full paint before the first build or after the active sheet changed.
  if (!built_ || builtSheet_ != &ActiveSheet()) return Paint(true);
  Compose(kRowHeader | kColumnHeader | kCells | kFrames | kPictures | kHandles, Editor::AsSheet);
}

void GridView::ShowEditor() {
  if (!built_) Paint(true);
  // The headers are left as drawn and the frames are drawn with the editor shown.
  Compose(kCells | kFrames | kPictures, Editor::Shown);
}

void GridView::ShowHeaderLayer(bool rows) {
  if (!built_) Paint(true);
  // Only one header is redrawn, with the editor hidden, which also wipes a boundary band on it.
  Compose((rows ? kRowHeader : kColumnHeader) | kFrames | kPictures | kHandles, Editor::Hidden);
}

void GridView::RedrawPictures() {
  if (!built_) return;
  EnsureCellLayerSize();
  PaintPictures(pictures_, ActiveSheet(), geometry_, pictureImages_);
}

void GridView::Compose(int layers, Editor editor) {
  const Sheet& sheet = ActiveSheet();
  platform::Image& surface = canvas_->Surface();
  surface.ClearClip();
  // The cell and picture layers start one pixel right of the row header and at kCellAreaTop.
  const int left = geometry_.HeaderWidth() + 1;
  if (layers & kRowHeader) surface.DrawImage(rowHeader_, 0, 0);
  if (layers & kColumnHeader) surface.DrawImage(columnHeader_, 0, 0);
  if (layers & kCells) surface.DrawImage(cells_, left, kCellAreaTop);
  if (layers & kFrames) {
    // AsSheet follows the sheet's edit state; Shown and Hidden force it.
    const bool editing = editor == Editor::Shown || (editor == Editor::AsSheet && sheet.IsEditing());
    PaintFrames(surface, sheet, geometry_, host_.GetCopySource(), host_.GetFilterBlock(), editing);
  }
  // Blending a transparent layer of the canvas's size costs more than all else; without pictures it shows nothing.
  if ((layers & kPictures) && !sheet.GetPictures().empty()) surface.DrawImage(pictures_, left, kCellAreaTop);
  if ((layers & kHandles) && sheet.GetSelectedPicture())
    PaintHandles(surface, *sheet.GetSelectedPicture(), geometry_, handle_);
  canvas_->Update();
}

void GridView::CommitFormulaBar(std::string_view text) {
  Sheet& sheet = ActiveSheet();
  const Range& selection = sheet.GetSelection();
  const int32_t row = selection.GetFirstRow(), column = selection.GetFirstColumn();
  // Inside a sorted or filtered block the text belongs to the cell shown at
  // the selection, not to the stored row of the same number.
  const AutoFilter* filter = sheet.GetAutoFilter();
  // CommitEdit stores into the active cell the sheet resolves, the one shown at the selection, and
  // redraws the cell layer.
  if (filter && filter->Contains(row, column)) {
    input_->CommitEdit(std::string(text));
    return Present();
  }
  // Outside a filter the stored cell at the selection is set and only that cell is redrawn.
  SetCellContent(sheet.GetRow(row).GetCell(column), text);
  DrawCell(row, column);
  Present();
}

void GridView::ScrollColumns(int steps) {
  Sheet& sheet = ActiveSheet();
  const int32_t left = sheet.GetLeftColumn();
  // One column per call whatever the number of steps; zero or negative steps move left, stopping
  // at column 0.
  if (steps > 0 && left < INT32_MAX) sheet.SetLeftColumn(left + 1);
  if (steps <= 0) sheet.SetLeftColumn(std::max(left - 1, 0));
  Paint(false);
}

void GridView::ClearSelection() {
  Sheet& sheet = ActiveSheet();
  // The whole selected block is cleared and the formula bar emptied.
  ClearCells(sheet, BlockOf(sheet.GetSelection()));
  host_.ShowInFormulaBar("");
  PaintCells();
}

}  // namespace tablyx
