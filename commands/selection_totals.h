#pragma once

#include "commands/block_sum.h"

namespace tablyx {

class Sheet;

// What the summary box shows for a sheet's selection: the active cell's
// number with a count of 1 for a single cell, else the block's sum and the
// number of its positions.
BlockSum SelectionTotals(Sheet& sheet);

}  // namespace tablyx
