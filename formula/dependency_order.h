#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "formula/dependencies.h"
#include "formula/upstream_walk.h"
#include "model/cell.h"

namespace tablyx {

// Every cell reachable from the roots through the dependants lists and the
// range index, ordered so that each comes after all cells it reads among them:
// the order in which a change brings its dependants up to date. Readers that
// counts(reader) refuses are left out, with what only they lead to.
template <class Counts>
std::vector<Cell*> DependencyOrder(const std::vector<Cell*>& roots, Counts&& counts) {
  struct Frame {
    Cell* cell;
    uint32_t next;         // into the cell's dependants list, then on into its block readers
    uint32_t readersFrom;  // where its block readers start in blockReaders
  };
  uint32_t mark = NewMark();
  std::vector<Cell*> order;
  std::vector<Frame> stack;
  std::vector<Cell*> blockReaders;  // those of every frame on the stack, in stack order
  auto push = [&](Cell* cell) {
    cell->mark = mark;
    stack.push_back({cell, 0, static_cast<uint32_t>(blockReaders.size())});
    ForEachBlockReader(*cell, [&](Cell* reader) { blockReaders.push_back(reader); });
  };
  for (Cell* root : roots) {
    if (root->mark == mark) continue;
    push(root);
    while (!stack.empty()) {
      Frame& frame = stack.back();
      const DependantList& dependants = frame.cell->GetDependants();
      const auto* entries = dependants.begin();
      size_t count = dependants.end() - entries;
      size_t readers = blockReaders.size() - frame.readersFrom;
      if (frame.next < count + readers) {
        size_t next = frame.next++;
        Cell* dependant = next < count ? entries[next].first : blockReaders[frame.readersFrom + next - count];
        if (dependant->mark != mark && counts(*dependant)) push(dependant);
      } else {
        order.push_back(frame.cell);
        blockReaders.resize(frame.readersFrom);
        stack.pop_back();
      }
    }
  }
  std::reverse(order.begin(), order.end());
  return order;
}

inline std::vector<Cell*> DependencyOrder(const std::vector<Cell*>& roots) {
  return DependencyOrder(roots, [](const Cell&) { return true; });
}

}  // namespace tablyx
