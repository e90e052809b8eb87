/*
 * Walks blocks of cells row by row, left to right: Reset fetches the first row, each Next hands
 * out one cell and steps on, and HasNext turns false once the walk has passed the last row. Rows
 * and cells are created as they are visited. The one-cell kinds walk a single step, and MakeBlock
 * orders two corners into a CellRange.
 */
#include "model/range.h"

#include <algorithm>
#include <limits>

#include "model/address.h"
#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {

// row_ starts past the last row, so HasNext is false until Reset. The count is taken in 64 bits so
// a block over all rows or columns does not overflow: rows 1 to 3 by columns 0 to 1 give 6.
CellRange::CellRange(Sheet& sheet, int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow)
    : sheet_(&sheet),
      firstColumn_(firstColumn),
      firstRow_(firstRow),
      lastColumn_(lastColumn),
      lastRow_(lastRow),
      count_((int64_t{lastRow} - firstRow + 1) * (int64_t{lastColumn} - firstColumn + 1)),
      row_(int64_t{lastRow} + 1) {}

bool CellRange::HasNext() const { return row_ <= lastRow_; }

Cell* CellRange::Next() {
  if (!rowRecord_ || row_ > lastRow_) return nullptr;
  Cell* cell = &rowRecord_->GetCell(column_);
  // For columns 0..1 and rows 1..2, the second Next returns (1,1) and moves to (0,2); the fourth
  // moves to row 3, which ends the walk.
  if (column_ >= lastColumn_) {
    column_ = firstColumn_;
    ++row_;
    // The walk fetches the row after its last one too; past the largest row
    // number there is none to fetch.
    rowRecord_ = row_ <= std::numeric_limits<int32_t>::max() ? &sheet_->GetRow(static_cast<int32_t>(row_)) : nullptr;
  } else {
    ++column_;
  }
  return cell;
}

void CellRange::Reset() {
  column_ = firstColumn_;
  row_ = firstRow_;
  rowRecord_ = &sheet_->GetRow(firstRow_);
}

std::string CellRange::GetText() const {
  return AddressText(firstColumn_, firstRow_) + ":" + AddressText(lastColumn_, lastRow_);
}

std::unique_ptr<Range> CellRange::Clone() const {
  return std::make_unique<CellRange>(*sheet_, firstColumn_, firstRow_, lastColumn_, lastRow_);
}

SingleCell::SingleCell(Cell& cell) : OneCellRange(cell.GetColumn(), cell.GetRow()), cell_(&cell) {}

// hasMore_ starts false, so a fresh SingleCell yields nothing until Reset.
Cell* SingleCell::Next() {
  hasMore_ = false;
  return cell_;
}

std::string SingleCell::GetText() const { return cell_->GetAddress(); }

std::unique_ptr<Range> SingleCell::Clone() const { return std::make_unique<SingleCell>(*cell_); }

CellAddress::CellAddress(Sheet& sheet, int32_t column, int32_t row) : OneCellRange(column, row), sheet_(&sheet) {}

Cell* CellAddress::Next() {
  // The cell is made once and kept for later walks after Reset.
  if (!cell_) cell_ = &sheet_->GetRow(row_).GetCell(column_);
  hasMore_ = false;
  return cell_;
}

std::string CellAddress::GetText() const { return AddressText(column_, row_); }

std::unique_ptr<Range> CellAddress::Clone() const { return std::make_unique<CellAddress>(*sheet_, column_, row_); }

std::unique_ptr<CellRange> MakeBlock(const Cell& a, const Cell& b, Sheet& sheet) {
  return std::make_unique<CellRange>(sheet, std::min(a.GetColumn(), b.GetColumn()), std::min(a.GetRow(), b.GetRow()),
                                     std::max(a.GetColumn(), b.GetColumn()), std::max(a.GetRow(), b.GetRow()));
}

}  // namespace tablyx
