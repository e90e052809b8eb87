/*
 * Files each block that a formula reads under a size class, chosen from its height and width
 * rounded up to powers of two, in the tile that holds its first corner. Add creates the class on
 * first use and widens its bounds. Remove works out the same class and tile again to find the
 * exact block and reader pair, and it drops tiles and classes that become empty.
 */
#include "model/range_index.h"

#include <algorithm>

namespace tablyx {

// The smallest shift with 2^shift at least extent: 5 rows give 3 (8 rows), and 1 row gives 0.
int RangeIndex::ShiftFor(int64_t extent) {
  int shift = 0;
  while ((int64_t{1} << shift) < extent) ++shift;
  return shift;
}

RangeIndex::SizeClass* RangeIndex::FindClass(int rowShift, int columnShift) {
  for (SizeClass& size : classes_)
    if (size.rowShift == rowShift && size.columnShift == columnShift) return &size;
  return nullptr;
}

void RangeIndex::Add(const Block& block, Cell* reader) {
  if (block.IsEmpty()) return;
  // Extents are taken in 64 bits because a span over all int32 positions does not fit an int32.
  int rowShift = ShiftFor(int64_t{block.lastRow} - block.firstRow + 1);
  int columnShift = ShiftFor(int64_t{block.lastColumn} - block.firstColumn + 1);
  SizeClass* size = FindClass(rowShift, columnShift);
  if (!size) {
    size = &classes_.emplace_back();
    size->rowShift = rowShift;
    size->columnShift = columnShift;
  }
  ++size->entries;
  Block& bounds = size->bounds;
  bounds = {std::min(bounds.firstColumn, block.firstColumn), std::min(bounds.firstRow, block.firstRow),
            std::max(bounds.lastColumn, block.lastColumn), std::max(bounds.lastRow, block.lastRow)};
  uint64_t key = TileKey(Tile(block.firstRow, rowShift), Tile(block.firstColumn, columnShift));
  size->tiles[key].push_back({block, reader});
}

bool RangeIndex::Remove(const Block& block, Cell* reader) {
  if (block.IsEmpty()) return false;
  int rowShift = ShiftFor(int64_t{block.lastRow} - block.firstRow + 1);
  int columnShift = ShiftFor(int64_t{block.lastColumn} - block.firstColumn + 1);
  SizeClass* size = FindClass(rowShift, columnShift);
  if (!size) return false;
  auto tile = size->tiles.find(TileKey(Tile(block.firstRow, rowShift), Tile(block.firstColumn, columnShift)));
  if (tile == size->tiles.end()) return false;
  std::vector<Entry>& entries = tile->second;
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const Entry& e) { return e.reader == reader && e.block == block; });
  if (it == entries.end()) return false;
  *it = entries.back();
  // The found entry was overwritten by the last one, so popping the back removes it in constant
  // time; the order of entries within a tile is not kept.
  entries.pop_back();
  if (entries.empty()) size->tiles.erase(tile);
  // With the class goes its bounds, which is the only way they shrink.
  if (--size->entries == 0) classes_.erase(classes_.begin() + (size - classes_.data()));
  return true;
}

}  // namespace tablyx
