/*
 * Each user edit builds an undo recorder before touching the sheet, makes the change, then reports
 * it through NoteUserChange. Multi-cell changes go through an EditBatch so that recalculation
 * happens at Finish.
 */
#include "commands/edit_commands.h"

#include <algorithm>

#include "commands/change_notice.h"
#include "commands/undo.h"
#include "formula/recalculation.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/range.h"
#include "model/sheet.h"

namespace tablyx {

void SetCellContent(Cell& cell, std::string_view text) {
  UndoCells undo(cell);
  cell.SetContent(text);
  NoteUserChange(*cell.GetSheet());
}

void ClearCells(Sheet& sheet, Block block) {
  // This undo record covers only the cells' contents, not their formats.
  UndoCells undo(sheet, block, CellParts::Contents);
  // Collected first: clearing recalculates formulas, and their range walks may create cells.
  const std::vector<Cell*> cells = CollectExistingCells(sheet, block);
  // With no existing cells, the function returns before any batch is opened and no change is
  // reported.
  if (cells.empty()) return;
  // Inside the batch, each SetContent defers recalculation until Finish runs.
  EditBatch batch(sheet);
  for (Cell* cell : cells) cell->SetContent("");
  batch.Finish();
  NoteUserChange(sheet);
}

Block BlockOf(const Range& range) {
  return {range.GetFirstColumn(), range.GetFirstRow(), range.GetLastColumn(), range.GetLastRow()};
}

void SetRowHeight(Sheet& sheet, int32_t row, int height) {
  UndoRowHeight undo(sheet, row);
  // Negative heights are clamped to 0.
  sheet.GetRow(row).SetHeight(std::max(height, 0));
  NoteUserChange(sheet);
}

void SetColumnWidth(Sheet& sheet, int32_t column, int width) {
  UndoColumnWidth undo(sheet, column);
  sheet.GetColumn(column).SetWidth(std::max(width, 0));
  NoteUserChange(sheet);
}

Picture& AddPicture(Sheet& sheet, std::unique_ptr<Picture> picture) {
  UndoPictures undo(sheet);
  // The reference is taken before the move, because moving empties the unique_ptr.
  Picture& added = *picture;
  sheet.AddPicture(std::move(picture));
  NoteUserChange(sheet);
  return added;
}

void MovePicture(Sheet& sheet, Picture& picture, int ex, int ey) {
  UndoPictures undo(sheet);
  picture.Move(ex, ey, sheet);
  NoteUserChange(sheet);
}

void ResizePicture(Sheet& sheet, Picture& picture, int ew, int eh) {
  UndoPictures undo(sheet);
  picture.Resize(ew, eh, sheet);
  NoteUserChange(sheet);
}

}  // namespace tablyx
