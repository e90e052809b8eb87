#include "commands/selection_totals.h"

#include "commands/edit_commands.h"
#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {

BlockSum SelectionTotals(Sheet& sheet) {
  const Block block = BlockOf(sheet.GetSelection());
  if (block.firstColumn != block.lastColumn || block.firstRow != block.lastRow)
    return SumBlock(sheet, block);
  // A single cell inside a filter's view stands for the cell shown there.
  const Cell* active = sheet.GetActiveCell();
  return BlockSum{active ? active->GetValue()->GetNumber() : 0.0, 1};
}

}  // namespace tablyx
