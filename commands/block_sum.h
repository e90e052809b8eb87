#pragma once

#include <cstdint>

#include "commands/existing_cells.h"

namespace tablyx {

class Sheet;

struct BlockSum {
  double sum = 0;
  int64_t count = 0;
};

// The sum of the numbers in a block and the number of its positions; a
// missing cell counts and adds nothing, so no cell is created.
BlockSum SumBlock(const Sheet& sheet, Block block);

}  // namespace tablyx
