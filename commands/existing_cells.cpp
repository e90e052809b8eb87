#include "commands/existing_cells.h"

#include <algorithm>

#include "model/sheet.h"

namespace tablyx {

std::vector<Cell*> ExistingCells(const Sheet& sheet, Block block) {
  const int32_t firstColumn = std::min(block.firstColumn, block.lastColumn);
  const int32_t lastColumn = std::max(block.firstColumn, block.lastColumn);
  const int32_t firstRow = std::min(block.firstRow, block.lastRow);
  const int32_t lastRow = std::min(std::max(block.firstRow, block.lastRow), sheet.GetLastRow());
  std::vector<Cell*> cells;
  for (int64_t r = firstRow; r <= lastRow; ++r) {
    const Row* row = sheet.FindRow(static_cast<int32_t>(r));
    if (!row || row->GetCellCount() == 0) continue;
    const int64_t width = int64_t{lastColumn} - firstColumn + 1;
    if (static_cast<int64_t>(row->GetCellCount()) < width) {
      row->ForEachCell([&](Cell& cell) {
        if (cell.GetColumn() >= firstColumn && cell.GetColumn() <= lastColumn) cells.push_back(&cell);
      });
    } else {
      for (int64_t c = firstColumn; c <= lastColumn; ++c)
        if (Cell* cell = row->FindCell(static_cast<int32_t>(c))) cells.push_back(cell);
    }
  }
  return cells;
}

}  // namespace tablyx
