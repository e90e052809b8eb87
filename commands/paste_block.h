#pragma once

#include <cstdint>

#include "commands/existing_cells.h"

namespace tablyx {

class Sheet;

// Pastes a block copied inside the program with its top left at (column,
// row) of target, which may be the source sheet itself. Formulas arrive
// moved by the distance between the two places ("$" parts stay), other
// cells with what was typed. The whole block is read before the first
// write, so a destination overlapping the source still gets the copied
// contents; everything is recalculated once at the end. Cells that would
// fall past the last row or column are left out.
void PasteBlock(Sheet& source, Block block, Sheet& target, int32_t column, int32_t row);

}  // namespace tablyx
