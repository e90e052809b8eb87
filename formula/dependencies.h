#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {

// Blocks of more cells than this are kept whole in the sheet's range index;
// smaller ones give each of their cells (made for it) a dependant entry,
// which a change finds without asking the index. Measured on many formulas
// over small blocks: at 16 cells the entries make changes about a third
// faster, at 64 the index makes entry a third faster and changes cost the same.
inline constexpr int64_t kIndexedRangeCells = 32;

// Makes the cell known to everything its formula reads: each referenced cell
// and each small block's cells get a dependant entry, each large block an
// entry in the range index.
void RegisterReads(Cell& cell);
// Undoes RegisterReads for the same formula.
void UnregisterReads(Cell& cell);

// Whether any formula reads the cell, through a reference or a block.
inline bool HasReaders(const Cell& cell) {
  if (!cell.GetDependants().Empty()) return true;
  if (cell.IsDetached()) return false;
  const RangeIndex& index = cell.GetSheet()->GetRangeIndex();
  if (index.Empty()) return false;
  bool found = false;
  index.ForEachReader(cell.GetColumn(), cell.GetRow(), [&](Cell*) { found = true; });
  return found;
}

// Calls f(reader) for every formula cell that reads the cell through a large
// block; a formula may come more than once.
template <class F>
void ForEachBlockReader(const Cell& cell, F&& f) {
  if (cell.IsDetached()) return;
  const RangeIndex& index = cell.GetSheet()->GetRangeIndex();
  if (!index.Empty()) index.ForEachReader(cell.GetColumn(), cell.GetRow(), f);
}

}  // namespace tablyx
