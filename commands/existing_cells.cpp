/*
 * Lists a block's existing cells in walk order, using ExistingCells so that no cell is created.
 */
#include "commands/existing_cells.h"

#include <algorithm>

namespace tablyx {

Block OrderedBlock(Block block) {
  return {std::min(block.firstColumn, block.lastColumn), std::min(block.firstRow, block.lastRow),
          std::max(block.firstColumn, block.lastColumn), std::max(block.firstRow, block.lastRow)};
}

std::vector<Cell*> CollectExistingCells(const Sheet& sheet, Block block) {
  // The corners are ordered first, so a block dragged up or to the left walks the same cells.
  block = OrderedBlock(block);
  std::vector<Cell*> cells;
  ExistingCells walk(block);
  while (Cell* cell = walk.Next(sheet, block)) cells.push_back(cell);
  return cells;
}

}  // namespace tablyx
