/*
 * Walks a block's existing cells by asking the sheet for the next existing row and that row for
 * the next existing cell, resuming from the saved row_ and column_.
 */
#include "model/block.h"

#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

ExistingCells::ExistingCells(const Block& block)
    : row_(block.IsEmpty() ? kOver : block.firstRow), column_(block.firstColumn) {}

Cell* ExistingCells::Next(const Sheet& sheet, const Block& block) {
  while (row_ <= block.lastRow) {
    if (!rowRecord_) {
      int32_t row = static_cast<int32_t>(row_);
      rowRecord_ = sheet.FindRowFrom(row, block.lastRow);
      if (!rowRecord_) break;
      row_ = row;
      column_ = block.firstColumn;
    }
    if (column_ <= block.lastColumn) {
      int32_t column = static_cast<int32_t>(column_);
      if (Cell* cell = rowRecord_->FindCellFrom(column, block.lastColumn)) {
        column_ = int64_t{column} + 1;
        return cell;
      }
    }
    rowRecord_ = nullptr;
    // row_ is 64-bit, so the step past a lastRow of INT32_MAX ends the loop instead of
    // overflowing.
    ++row_;
  }
  row_ = kOver;
  return nullptr;
}

}  // namespace tablyx
