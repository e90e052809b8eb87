#pragma once

#include <string>

#include "commands/existing_cells.h"

namespace tablyx {

class Sheet;

// The block as the clipboard text other programs read: one field per cell,
// TAB between the fields of a row, CR LF between rows and none after the
// last. A field is what the cell shows (a formula's result, "." as the
// decimal point), not what was typed. The block's cells are created.
std::string CopyText(Sheet& sheet, Block block);

// The block with its corners in order: first at the top left.
Block Ordered(Block block);

}  // namespace tablyx
