/*
 * Builds the text that copies a block to the clipboard from each cell's display text. It walks the
 * block after putting its corners in order.
 */
#include "commands/clipboard_copy.h"

#include <algorithm>

#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {

Block Ordered(Block block) {
  return {std::min(block.firstColumn, block.lastColumn), std::min(block.firstRow, block.lastRow),
          std::max(block.firstColumn, block.lastColumn), std::max(block.firstRow, block.lastRow)};
}

std::string CopyText(Sheet& sheet, Block block) {
  const Block b = Ordered(block);
  std::string text;
  // The indices are 64-bit, so `++r` after row INT32_MAX cannot overflow and the loop ends.
  for (int64_t r = b.firstRow; r <= b.lastRow; ++r) {
    if (r != b.firstRow) text += "\r\n";
    // GetRow and GetCell create the rows and cells they reach.
    Row& row = sheet.GetRow(static_cast<int32_t>(r));
    for (int64_t c = b.firstColumn; c <= b.lastColumn; ++c) {
      if (c != b.firstColumn) text += '\t';
      text += row.GetCell(static_cast<int32_t>(c)).GetDisplayText();
    }
  }
  return text;
}

}  // namespace tablyx
