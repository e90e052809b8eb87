#pragma once

namespace tablyx {

class GridView;

// Ctrl+Z (redo false) and Ctrl+Y or Ctrl+Shift+Z (redo true). An open
// in-cell edit is what the user takes back first: it is dropped and nothing
// else changes. Otherwise the last step of the workbook's history is undone
// or redone, and the grid, formula bar and summary box show the result.
// Whether a step was taken back or done again.
bool UndoOrRedo(GridView& grid, bool redo);

}  // namespace tablyx
