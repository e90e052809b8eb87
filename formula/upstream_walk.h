#pragma once

#include <cstdint>
#include <vector>

#include "formula/expr_node.h"
#include "model/cell.h"

namespace tablyx {

// Walk marks: a cell counts as visited in the current walk when its mark
// equals the walk's number, so no walk has to clear anything.
inline uint32_t NewMark() {
  static uint32_t counter = 0;
  if (++counter == 0) ++counter;  // new cells carry 0: never a walk's mark
  return counter;
}

// Walks the cells a formula reads and on through the formulas of those that
// follow(cell) accepts, each cell once, without recursion. The detached cells
// of literals never change and are skipped. visit(cell) returns true to stop.
template <class Follow, class Visit>
void WalkUpstream(ExprNode& tree, Follow&& follow, Visit&& visit) {
  const uint32_t mark = NewMark();
  std::vector<ExprNode*> stack{&tree};
  tree.Reset();
  while (!stack.empty()) {
    ExprNode* top = stack.back();
    if (!top->HasNext()) {
      stack.pop_back();
      continue;
    }
    Cell* cell = top->Next();
    if (!cell || cell->IsDetached() || cell->mark == mark) continue;
    cell->mark = mark;
    if (visit(*cell)) return;
    ExprNode* formula = cell->GetFormula();
    if (formula && follow(*cell)) {
      formula->Reset();
      stack.push_back(formula);
    }
  }
}

}  // namespace tablyx
