/*
 * Turns the canvas events wired up in Bind into changes of the active sheet: arrows, page keys and
 * Home move or stretch the selection, typing and Backspace rebuild the sheet's edit text, and the
 * wheel moves the top row. Every keyboard move first commits any open edit, then steps with
 * NextShown over hidden rows and columns, then SelectAndShow sets the selection, feeds the summary
 * box and calls Scroll, which either repaints everything or only presents. Inside an autofilter's
 * block, cells are looked up through the filter's view, so the formula bar shows the cell
 * displayed at a position rather than the stored row of that number. The stretch_ state carries
 * the fixed corner of a Shift selection from one key press to the next.
 */
#include "grid/grid_input.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

#include "commands/block_sum.h"
#include "commands/edit_commands.h"
#include "commands/filter_commands.h"
#include "grid/grid_drags.h"
#include "grid/grid_geometry.h"
#include "grid/grid_host.h"
#include "grid/grid_metrics.h"
#include "grid/grid_view.h"
#include "model/auto_filter.h"
#include "model/range.h"
#include "model/sheet.h"
#include "platform/canvas.h"

namespace tablyx {
namespace {

// Used as the sum of a one-cell selection for the summary box.
double NumberOf(const Cell& cell) { return cell.GetValue()->GetNumber(); }

// The text without its last character (a whole UTF-8 sequence).
std::string WithoutLastCharacter(std::string text) {
  // An empty text comes back unchanged.
  if (text.empty()) return text;
  // UTF-8 continuation bytes look like 10xxxxxx, so the loop steps back to the lead byte; for "aé"
  // (61 C3 A9), end goes from 2 to 1 and erasing leaves "a".
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  text.erase(end);
  return text;
}

// The cell shown at a position: inside a filter's block the one the view
// puts there (none for a hidden row); nothing is created.
const Cell* ShownCell(const Sheet& sheet, int32_t column, int32_t row) {
  // The filter takes (row, column) while the sheet takes (column, row); the order matters when
  // editing these calls.
  const AutoFilter* filter = sheet.GetAutoFilter();
  if (filter && filter->Contains(row, column)) return filter->FindViewCell(row, column);
  // Null when nothing is stored at the position.
  return sheet.FindCell(column, row);
}

const Cell* ShownActiveCell(const Sheet& sheet) {
  // The active cell is the selection's first column and first row.
  return ShownCell(sheet, sheet.GetSelection().GetFirstColumn(), sheet.GetSelection().GetFirstRow());
}

}  // namespace

GridInput::GridInput(GridView& view) : view_(view) {}
GridInput::~GridInput() = default;

void GridInput::Bind(platform::Canvas& canvas) {
  // Each canvas event is routed to one method here; only the left button starts or ends mouse
  // handling.
  canvas.onCharacter = [this](const std::string& character) { TypeCharacter(character); };
  canvas.onKeyDown = [this](platform::Key key, int modifiers) { KeyDown(key, modifiers); };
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
  // Losing focus ends a drag as a button-up would, since the button-up may never arrive.
  canvas.onFocusLost = [this] { EndMouse(); };
  canvas.onDoubleClick = [this](int, int) { StartEditing(); };
  canvas.onFilesDropped = [this](const std::vector<std::string>& paths) { FilesDropped(paths); };
}

// Unlike ShownCell this ignores the filter view and goes through GetRow and GetCell, returning a
// reference to the stored cell.
Cell& GridInput::CellAtPixel(int x, int y) {
  const GridGeometry& geometry = view_.Geometry();
  return view_.ActiveSheet().GetRow(geometry.RowAt(y)).GetCell(geometry.ColumnAt(x));
}

void GridInput::Select(std::unique_ptr<Range> range) {
  Sheet& sheet = view_.ActiveSheet();
  sheet.SetSelection(std::move(range));
  const Cell* active = ShownActiveCell(sheet);
  // With no cell shown there (an empty position or a row the filter hides), the formula bar is
  // cleared.
  view_.Host().ShowInFormulaBar(active ? active->GetContentText() : std::string());
}

void GridInput::TypeCharacter(std::string_view character) {
  Sheet& sheet = view_.ActiveSheet();
  // Typing over a cell replaces its content.
  sheet.BeginEdit((sheet.IsEditing() ? sheet.GetEditText() : std::string()) + std::string(character));
  view_.ShowEditor();
}

void GridInput::KeyDown(platform::Key key, int modifiers) {
  int dx = 0, dy = 0;
  switch (key) {
    case platform::Key::Left: dx = -1; break;
    case platform::Key::Right: dx = 1; break;
    case platform::Key::Up: dy = -1; break;
    case platform::Key::Down: dy = 1; break;
    // Page and Home keys return here; only the four arrows fall through to the move below, and all
    // other keys are ignored.
    case platform::Key::PageUp: return Page(-1);
    case platform::Key::PageDown: return Page(1);
    case platform::Key::Home: return GoHome((modifiers & platform::kControl) != 0);
    default: return;
  }
  if (modifiers & platform::kShift) ExtendSelection(dx, dy);
  else MoveSelection(dx, dy);
}

void GridInput::KeyUp(platform::Key key) {
  Sheet& sheet = view_.ActiveSheet();
  // These keys act on release, unlike the arrows, which act on press.
  switch (key) {
    case platform::Key::Backspace:
      if (sheet.IsEditing() && !sheet.GetEditText().empty()) {
        // Only an open edit with text loses a character; otherwise Backspace does nothing.
        sheet.BeginEdit(WithoutLastCharacter(sheet.GetEditText()));
        view_.ShowEditor();
      }
      break;
    // Escape leaves the edit without storing the text.
    case platform::Key::Escape: sheet.EndEdit(); break;
    // Tab and Return store the edit through MoveSelection's commit, then move right or down.
    case platform::Key::Tab: MoveSelection(1, 0); break;
    case platform::Key::Return: MoveSelection(0, 1); break;
    default: break;
  }
}

void GridInput::StartEditing() {
  Sheet& sheet = view_.ActiveSheet();
  // An open edit keeps its text; otherwise it starts from the content of the cell shown at the
  // active position.
  if (!sheet.IsEditing()) {
    const Cell* active = ShownActiveCell(sheet);
    sheet.BeginEdit(active ? active->GetContentText() : std::string());
  }
  view_.Present();
}

void GridInput::CommitEdit(const std::string& text) {
  Sheet& sheet = view_.ActiveSheet();
  // Null when the active position shows no cell.
  if (Cell* active = sheet.GetActiveCell()) {
    SetCellContent(*active, text);
  } else if (AutoFilter* filter = sheet.GetAutoFilter()) {
    // A row the filter hides shows no cell: the text goes into a new row of
    // the block instead, which is then selected.
    const int32_t column = sheet.GetSelection().GetFirstColumn();
    // If no row is appended, the selection stays where it was.
    if (const auto row = AppendFilterRow(*filter, column, text))
      sheet.SetSelection(std::make_unique<CellAddress>(sheet, column, *row));
  }
  // Only the cell layer is redrawn; nothing reaches the screen until the caller presents.
  view_.RedrawCellLayer();
}

namespace {

// The next shown row or column from (column, row) in the direction (dx, dy):
// hidden rows and columns are stepped over, only the sheet's edges stop it.
std::optional<std::pair<int32_t, int32_t>> NextShown(const Sheet& sheet, int64_t column, int64_t row, int dx, int dy) {
  // 64-bit coordinates keep the step past 0 or INT32_MAX from overflowing before the bounds test.
  while (true) {
    column += dx;
    row += dy;
    // Columns start at 0 and rows at 1; stepping up from row 1 gives row 0 and so no result.
    if (column < 0 || row < 1 || column > INT32_MAX || row > INT32_MAX) return std::nullopt;
    // Only the axis being moved is tested, so a hidden column does not stop a vertical move; from
    // row 5 down with rows 6 and 7 of height 0 the result is row 8.
    const bool columnShown = dx == 0 || sheet.FindColumnWidth(static_cast<int32_t>(column)) > 0;
    const bool rowShown = dy == 0 || sheet.GetRowHeight(static_cast<int32_t>(row)) > 0;
    if (columnShown && rowShown) return std::pair{static_cast<int32_t>(column), static_cast<int32_t>(row)};
  }
}

}  // namespace

void GridInput::CommitOpenEdit() {
  Sheet& sheet = view_.ActiveSheet();
  // Does nothing when no edit is open.
  if (!sheet.IsEditing()) return;
  CommitEdit(sheet.GetEditText());
  sheet.EndEdit();
}

void GridInput::MoveSelection(int dx, int dy) {
  CommitOpenEdit();
  Sheet& sheet = view_.ActiveSheet();
  const auto next = NextShown(sheet, sheet.GetSelection().GetFirstColumn(), sheet.GetSelection().GetFirstRow(), dx, dy);
  // At the sheet's edge the selection stays, but Present still shows what the commit drew into the
  // cell layer.
  if (!next) return view_.Present();
  SelectAndShow(next->first, next->second, dx, dy);
}

void GridInput::ExtendSelection(int dx, int dy) {
  CommitOpenEdit();
  Sheet& sheet = view_.ActiveSheet();
  const Block selected = BlockOf(sheet.GetSelection());
  Stretch& s = stretch_;
  // The stretch restarts when another sheet is active or the selection was changed some other way,
  // taking the block's first corner as anchor and its last as the moving corner; B2:D4 gives
  // anchor B2 and corner D4, and Shift+Left then selects B2:C4.
  if (s.sheet != &sheet || s.Spanned() != selected)
    s = {&sheet, selected.firstColumn, selected.firstRow, selected.lastColumn, selected.lastRow};
  const auto next = NextShown(sheet, s.cornerColumn, s.cornerRow, dx, dy);
  if (!next) return view_.Present();
  s.cornerColumn = next->first;
  s.cornerRow = next->second;
  const Block b = s.Spanned();
  Select(std::make_unique<CellRange>(sheet, b.firstColumn, b.firstRow, b.lastColumn, b.lastRow));
  // The summary box gets the sum and count of the whole stretched block.
  const BlockSum total = SumBlock(sheet, b);
  view_.Host().ShowSummary(total.sum, total.count);
  // Scrolls toward the moving corner, not the anchor.
  Scroll(s.cornerColumn, s.cornerRow, dx, dy);
}

namespace {

// The rows the cell area shows whole: what one page moves.
int FullRowCount(const GridGeometry& geometry) {
  // Counts spans of nonzero size whose end lies inside the cell area's height; a partly shown last
  // row is left out.
  int count = 0;
  for (const Span& span : geometry.RowSpans())
    count += span.Size() > 0 && span.end <= geometry.CanvasHeight() - kColumnHeaderHeight;
  // At least one, so a page key always moves when a shown row exists.
  return std::max(count, 1);
}

}  // namespace

void GridInput::Page(int dy) {
  CommitOpenEdit();
  Sheet& sheet = view_.ActiveSheet();
  const int32_t column = sheet.GetSelection().GetFirstColumn();
  int32_t row = sheet.GetSelection().GetFirstRow(), top = sheet.GetTopRow();
  // The active cell keeps its place on the screen while both move.
  for (int step = FullRowCount(view_.Geometry()); step > 0; --step) {
    // The active row and the top row step over the same shown rows, so the cell stays at its place
    // on the screen.
    const auto next = NextShown(sheet, column, row, 0, dy);
    if (!next) break;
    row = next->second;
    // At the top edge the top row stops while the active row may still move on.
    if (const auto nextTop = NextShown(sheet, column, top, 0, dy)) top = nextTop->second;
  }
  if (top != sheet.GetTopRow()) {
    sheet.SetTopRow(top);
    // The full paint rebuilds the geometry for the new top row before Scroll uses it in
    // SelectAndShow.
    view_.PaintAll();
  }
  SelectAndShow(column, row, 0, dy);
}

void GridInput::GoHome(bool toFirstRow) {
  CommitOpenEdit();
  Sheet& sheet = view_.ActiveSheet();
  // Stepping right from column -1 finds the first shown column, starting at column 0.
  const auto column = NextShown(sheet, -1, 1, 1, 0);
  // Ctrl+Home steps down from row 0 to the first shown row; plain Home keeps the current row, and
  // the column in that pair is unused.
  const auto row = toFirstRow ? NextShown(sheet, 0, 0, 0, 1) : std::optional{std::pair{0, sheet.GetSelection().GetFirstRow()}};
  if (!column || !row) return view_.Present();
  // A negative dx, and dy with Ctrl+Home, make Scroll bring the target to the left or top edge.
  SelectAndShow(column->first, row->second, -1, toFirstRow ? -1 : 0);
}

void GridInput::GoTo(int32_t column, int32_t row) {
  CommitOpenEdit();
  // Positive directions make Scroll place a target beyond the view at the right or bottom edge;
  // the target's visibility is not checked.
  SelectAndShow(column, row, 1, 1);
}

void GridInput::SelectAndShow(int32_t column, int32_t row, int dx, int dy) {
  Sheet& sheet = view_.ActiveSheet();
  // The summary reads the stored cell at this address, not the filter's view.
  Cell& cell = sheet.GetRow(row).GetCell(column);
  Select(std::make_unique<CellAddress>(sheet, column, row));
  view_.Host().ShowSummary(NumberOf(cell), 1);
  Scroll(column, row, dx, dy);
}

void GridInput::Scroll(int32_t column, int32_t row, int dx, int dy) {
  Sheet& sheet = view_.ActiveSheet();
  const GridGeometry& geometry = view_.Geometry();
  int32_t left = sheet.GetLeftColumn(), top = sheet.GetTopRow();
  // Moving right or down, the geometry gives the left column or top row that brings the target
  // into view at the far edge.
  if (dx > 0) left = geometry.LeftColumnShowing(column);
  if (dy > 0) top = geometry.TopRowShowing(row);
  // A target before the first shown column or row becomes the new left column or top row, whatever
  // the direction.
  if (column < geometry.LeftColumn()) left = column;
  if (row < geometry.TopRow()) top = row;
  const bool scrolled = left != sheet.GetLeftColumn() || top != sheet.GetTopRow();
  sheet.SetLeftColumn(left);
  sheet.SetTopRow(top);
  // Paints everything only when the view moved; otherwise presenting the existing layers is
  // enough.
  if (scrolled) view_.PaintAll();
  else view_.Present();
}

void GridInput::Wheel(int steps) {
  Sheet& sheet = view_.ActiveSheet();
  // Positive steps move the view up; 64 bits keep the subtraction from overflowing, and the clamp
  // keeps the top row between 1 and INT32_MAX, so top 2 with 5 steps gives 1.
  const int64_t top = int64_t{sheet.GetTopRow()} - steps;
  sheet.SetTopRow(static_cast<int32_t>(std::clamp<int64_t>(top, 1, INT32_MAX)));
  // Paint notices the top row differs from the painted one and rebuilds the geometry.
  view_.Paint(false);
}

}  // namespace tablyx
