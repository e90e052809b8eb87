#pragma once

#include <vector>

#include "model/block.h"

namespace tablyx {

class Sheet;

// A block whose corners may come in either order, as a drag makes them.
Block OrderedBlock(Block block);

// The cells of a block that exist, row by row, without creating any. A
// selection of whole columns covers millions of positions but few cells, so
// only existing rows and cells are visited.
std::vector<Cell*> CollectExistingCells(const Sheet& sheet, Block block);

}  // namespace tablyx
