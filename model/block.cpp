#include "model/block.h"

#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

ExistingCells::ExistingCells(const Sheet& sheet, const Block& block)
    : sheet_(&sheet), block_(block), row_(block.firstRow), column_(block.firstColumn) {
  if (block_.IsEmpty()) row_ = int64_t{block_.lastRow} + 1;
}

bool ExistingCells::NextRow() {
  if (row_ > block_.lastRow) return false;
  int32_t row = static_cast<int32_t>(row_);
  rowRecord_ = sheet_->FindRowFrom(row, block_.lastRow);
  if (!rowRecord_) {
    row_ = int64_t{block_.lastRow} + 1;
    return false;
  }
  row_ = row;
  column_ = block_.firstColumn;
  return true;
}

Cell* ExistingCells::Next() {
  while (row_ <= block_.lastRow) {
    if (!rowRecord_ && !NextRow()) return nullptr;
    if (column_ <= block_.lastColumn) {
      int32_t column = static_cast<int32_t>(column_);
      if (Cell* cell = rowRecord_->FindCellFrom(column, block_.lastColumn)) {
        column_ = int64_t{column} + 1;
        return cell;
      }
    }
    rowRecord_ = nullptr;
    ++row_;
  }
  return nullptr;
}

}  // namespace tablyx
