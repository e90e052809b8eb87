#pragma once

#include <cstdint>
#include <vector>

namespace tablyx {

class Cell;
class Sheet;

// A block of cells by its corners, in either order.
struct Block {
  int32_t firstColumn = 0, firstRow = 1, lastColumn = 0, lastRow = 1;
};

// The cells of a block that exist, row by row, without creating any. A
// selection of whole columns covers millions of positions but few cells, so
// only existing rows and cells are visited.
std::vector<Cell*> ExistingCells(const Sheet& sheet, Block block);

}  // namespace tablyx
