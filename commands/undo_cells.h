#pragma once

#include "commands/existing_cells.h"
#include "commands/undo_history.h"

namespace tablyx {

class Cell;
class Sheet;

// What a command changes in the cells of its block: only their contents
// (typing, Delete), or contents, styles and the edge lines in and around the
// block (paste, every format).
enum class CellParts { Contents, Everything };

// Records the cells of a block before a command changes them. Only cells that
// exist and hold something are kept, and the edge lines next to existing
// cells, so the record grows with the cells touched, never with the block's
// size. Undo and redo put the recorded state back in one batch: every
// dependant formula is recalculated once. Cells the command created stay, as
// empty cells with the default style.
class UndoCells : public UndoScope {
 public:
  UndoCells(Sheet& sheet, Block block, CellParts parts = CellParts::Everything);
  UndoCells(Cell& cell, CellParts parts = CellParts::Contents);
  ~UndoCells();

  // Whether this open scope already recorded everything a change would touch.
  bool Covers(const Sheet& sheet, Block block, CellParts parts) const;

 private:
  void Start();

  Sheet* sheet_;
  Block block_;
  CellParts parts_;
};

}  // namespace tablyx
