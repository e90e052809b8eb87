#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/block.h"

namespace tablyx {

class Cell;

// The large blocks that formulas of a sheet read, kept as blocks: a change
// asks which formulas read its position instead of every cell of a block
// carrying a dependant entry. Memory is one entry per block, whatever its area.
//
// Blocks are filed by size class: a block whose height fits in 2^h rows and
// width in 2^w columns goes into the (h, w) grid of 2^h by 2^w tiles, in the
// tile of its first corner. It then reaches at most into the next tile in
// each direction, so a position is answered by looking at no more than four
// tiles per size class in use.
class RangeIndex {
 public:
  void Add(const Block& block, Cell* reader);
  // Removes one entry of that block and reader; false when there was none.
  bool Remove(const Block& block, Cell* reader);
  bool Empty() const { return classes_.empty(); }

  // Calls f(reader) for every entry whose block contains the position, once
  // per entry (a formula that reads two such blocks comes twice).
  template <class F>
  void ForEachReader(int32_t column, int32_t row, F&& f) const {
    for (const SizeClass& size : classes_) {
      if (!size.bounds.Contains(column, row)) continue;
      uint64_t rowTile = Tile(row, size.rowShift), columnTile = Tile(column, size.columnShift);
      for (uint64_t r = 0; r <= (size.rowShift > 0 && rowTile > 0 ? 1u : 0u); ++r)
        for (uint64_t c = 0; c <= (size.columnShift > 0 && columnTile > 0 ? 1u : 0u); ++c) {
          auto it = size.tiles.find(TileKey(rowTile - r, columnTile - c));
          if (it == size.tiles.end()) continue;
          for (const Entry& entry : it->second)
            if (entry.block.Contains(column, row)) f(entry.reader);
        }
    }
  }

 private:
  struct Entry {
    Block block;
    Cell* reader;
  };
  struct SizeClass {
    int rowShift = 0, columnShift = 0;
    std::size_t entries = 0;
    // Encloses every block filed here; not shrunk on removal.
    Block bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    std::unordered_map<uint64_t, std::vector<Entry>> tiles;
  };

  // Coordinates are moved to start at 0 so that shifting keeps their order.
  static uint64_t Tile(int32_t coordinate, int shift) {
    return (static_cast<uint64_t>(int64_t{coordinate} - INT32_MIN)) >> shift;
  }
  static uint64_t TileKey(uint64_t rowTile, uint64_t columnTile) { return (rowTile << 32) ^ columnTile; }
  static int ShiftFor(int64_t extent);
  SizeClass* FindClass(int rowShift, int columnShift);

  std::vector<SizeClass> classes_;
};

}  // namespace tablyx
