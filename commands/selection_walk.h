#pragma once

#include "model/cell.h"
#include "model/range.h"

namespace tablyx {

// Walks a range from its start, creating the cells it visits: a format
// applies to empty cells too, so they keep it once something is typed.
template <class F>
void ForEachCellOf(Range& range, F&& f) {
  range.Reset();
  while (range.HasNext()) {
    if (Cell* cell = range.Next()) f(*cell);
  }
}

}  // namespace tablyx
