/*
 * Carries out undo and redo for the grid. An open edit is ended first and counts as the whole
 * step. Otherwise the workbook's history moves, and the display is refreshed from the active
 * sheet.
 */
#include "features/undo_redo.h"

#include "commands/block_sum.h"
#include "commands/edit_commands.h"
#include "commands/undo_history.h"
#include "grid/grid_host.h"
#include "grid/grid_view.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {
namespace {

// The formula bar shows the content of the selection's first cell, or an empty text when no cell
// exists there. The summary box shows the sum and count over the whole selected block.
void ShowActiveCell(GridHost& host, Sheet& sheet) {
  const Range& selection = sheet.GetSelection();
  const Cell* active = sheet.FindCell(selection.GetFirstColumn(), selection.GetFirstRow());
  host.ShowInFormulaBar(active ? active->GetContentText() : "");
  const BlockSum total = SumBlock(sheet, BlockOf(selection));
  host.ShowSummary(total.sum, total.count);
}

}  // namespace

bool UndoOrRedo(GridView& grid, bool redo) {
  GridHost& host = grid.Host();
  Workbook& workbook = host.GetWorkbook();
  Sheet& editing = workbook.GetActiveSheet();
  if (editing.IsEditing()) {
    editing.EndEdit();
    grid.Present();
    return false;
  }
  UndoHistory* history = HistoryOf(workbook);
  // When there is no history or nothing to take back, the call returns false and nothing is
  // repainted.
  if (!history || !(redo ? history->Redo() : history->Undo())) return false;
  grid.PaintAll();
  ShowActiveCell(host, workbook.GetActiveSheet());
  return true;
}

}  // namespace tablyx
