#pragma once

// Undo and redo. Every command that changes the workbook opens an undo scope
// as the first line of its function (at the latest before its first change);
// the scope records what the command is about to change, and the history
// turns all that one user action recorded into one step:
//
//   UndoCells undo(sheet, block);                       // contents, styles, lines of a block
//   UndoCells undo(sheet, block, CellParts::Contents);  // contents only (typing, Delete)
//   UndoCells undo(cell);                               // one cell's contents
//   UndoRowHeight undo(sheet, row);  UndoColumnWidth undo(sheet, column);
//   UndoPictures undo(sheet);        // add, move, resize a picture
//   UndoSheets undo(workbook);       // add, delete, rename, colour sheets
//   UndoFilter undo(sheet);          // filter on or off, sort, filter, AppendRow
//
// A command that changes two kinds of things opens two scopes; scopes inside
// scopes join the outer step, and a cell scope inside one that covers its
// block records nothing, so a paste that calls SetCellContent per cell pays
// once. UndoGroup joins several commands into one step (a drag). Switching
// sheets is no step: undo shows the sheet a step changed. A workbook without
// a window records nothing. Ctrl+Z and Ctrl+Y call HistoryOf(workbook)->Undo()
// and Redo().

#include "commands/undo_cells.h"
#include "commands/undo_filter.h"
#include "commands/undo_history.h"
#include "commands/undo_pictures.h"
#include "commands/undo_sheets.h"
#include "commands/undo_sizes.h"
