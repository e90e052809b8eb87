/*
 * Adds up the numbers in a block and counts its positions without creating any cell. Only cells
 * that already exist are read.
 */
#include "commands/block_sum.h"

#include <cstdlib>

#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {

BlockSum SumBlock(const Sheet& sheet, Block block) {
  BlockSum result;
  // The count uses 64-bit values and absolute differences, so corners in either order give the
  // same count and whole-column blocks cannot overflow. For example, columns 2..0 and rows 5..1
  // give (2 + 1) × (4 + 1) = 15.
  result.count = (std::llabs(int64_t{block.lastColumn} - block.firstColumn) + 1) *
                 (std::llabs(int64_t{block.lastRow} - block.firstRow) + 1);
  for (const Cell* cell : CollectExistingCells(sheet, block)) result.sum += cell->GetValue()->GetNumber();
  return result;
}

}  // namespace tablyx
