#pragma once

#include <cstdint>

namespace tablyx {

class Cell;
class Row;
class Sheet;

// A rectangle of cell positions, corners in order; empty when lastRow lies
// above firstRow. Unlike a CellRange it names positions only: nothing about
// it makes a cell.
struct Block {
  int32_t firstColumn = 0, firstRow = 0, lastColumn = -1, lastRow = -1;

  bool IsEmpty() const { return lastRow < firstRow || lastColumn < firstColumn; }
  int64_t GetCellCount() const {
    if (IsEmpty()) return 0;
    return (int64_t{lastRow} - firstRow + 1) * (int64_t{lastColumn} - firstColumn + 1);
  }
  bool Contains(int32_t column, int32_t row) const {
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
  }
  friend bool operator==(const Block&, const Block&) = default;
};

// A walk over the cells of a block that exist, row by row and left to right.
// It creates nothing, and costs the existing rows and cells it passes, not
// the area: every cell it skips holds the empty value. Cells made while it
// walks may or may not be met. It keeps only its position, so that a formula
// node can hold one cheaply: each step is given the sheet and block again.
class ExistingCells {
 public:
  // A walk that is over.
  ExistingCells() = default;
  // A walk before the block's first cell.
  explicit ExistingCells(const Block& block);
  // The next existing cell, or none at the end.
  Cell* Next(const Sheet& sheet, const Block& block);

 private:
  static constexpr int64_t kOver = INT64_MAX;
  int64_t row_ = kOver;  // the row being walked, kOver at the end
  int64_t column_ = 0;   // the next column to look at in that row
  Row* rowRecord_ = nullptr;
};

}  // namespace tablyx
