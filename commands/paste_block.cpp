/*
 * Pastes a block copied inside the program. It clips the block to the sheet's last row and column,
 * reads every source cell into a buffer, then writes the buffer into the target inside one
 * EditBatch. Formulas are shifted by the paste offset and written in the target sheet's language.
 */
#include "commands/paste_block.h"

#include <limits>
#include <string>
#include <vector>

#include "commands/change_notice.h"
#include "commands/clipboard_copy.h"
#include "commands/undo.h"
#include "formula/expr_node.h"
#include "formula/recalculation.h"
#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

// The last usable row or column index, held as 64-bit so that the sums near it do not overflow.
constexpr int64_t kLastIndex = std::numeric_limits<int32_t>::max();

// What the destination cell is given: a formula moved by (columns, rows)
// and written in the target's language, or the typed text.
std::string MovedContent(const Cell& cell, int32_t columns, int32_t rows, Language language) {
  // A cell without a formula is copied as its typed text.
  if (!cell.HasFormula()) return cell.GetContentText();
  std::string text = "=";
  // The formula is shifted, then written back as text after the leading "=".
  cell.GetFormula()->Shift(columns, rows)->AppendText(text, language);
  return text;
}

}  // namespace

void PasteBlock(Sheet& source, Block block, Sheet& target, int32_t column, int32_t row) {
  const Block b = Ordered(block);
  // The row count is clipped so the paste stops at the last row. For example, a 10-row block
  // pasted at row INT32_MAX − 2 keeps 3 rows.
  const int64_t rows = std::min<int64_t>(int64_t{b.lastRow} - b.firstRow + 1, kLastIndex - row + 1);
  const int64_t columns = std::min<int64_t>(int64_t{b.lastColumn} - b.firstColumn + 1, kLastIndex - column + 1);
  if (rows <= 0 || columns <= 0) return;
  // The offset applied to formulas. For example, a block starting in column 2 and pasted at column
  // 5 gives dColumn = 3.
  const auto dColumn = static_cast<int32_t>(int64_t{column} - b.firstColumn);
  const auto dRow = static_cast<int32_t>(int64_t{row} - b.firstRow);
  const Language language = target.GetLanguage();
  // The undo record covers exactly the clipped destination block.
  UndoCells undo(target, {column, row, static_cast<int32_t>(column + columns - 1), static_cast<int32_t>(row + rows - 1)});

  // The buffer is filled row by row, which is the same order the write loop uses to consume it
  // through `next`.
  std::vector<std::string> contents;
  contents.reserve(static_cast<size_t>(rows * columns));
  for (int64_t i = 0; i < rows; ++i) {
    // Reading through GetRow and GetCell creates the source's cells as well.
    Row& from = source.GetRow(static_cast<int32_t>(b.firstRow + i));
    for (int64_t j = 0; j < columns; ++j)
      contents.push_back(MovedContent(from.GetCell(static_cast<int32_t>(b.firstColumn + j)), dColumn, dRow, language));
  }

  // Recalculation is held until Finish, so dependants are updated once after every cell has been
  // written.
  EditBatch batch(target);
  size_t next = 0;
  for (int64_t i = 0; i < rows; ++i) {
    Row& to = target.GetRow(static_cast<int32_t>(row + i));
    for (int64_t j = 0; j < columns; ++j) to.GetCell(static_cast<int32_t>(column + j)).SetContent(contents[next++]);
  }
  batch.Finish();
  NoteUserChange(target);
}

}  // namespace tablyx
