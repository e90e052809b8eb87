#include "formula/dependencies.h"

#include <vector>

#include "formula/expr_node.h"
#include "formula/references.h"
#include "model/row.h"

namespace tablyx {
namespace {

// Calls onReference and onRange for the references and ranges of a tree,
// without recursing per level: a formula may nest hundreds deep.
template <class OnReference, class OnRange>
void ForEachRead(ExprNode& tree, OnReference&& onReference, OnRange&& onRange) {
  // A load registers formula after formula: they share one stack, each using
  // the part above where it began.
  thread_local std::vector<ExprNode*> stack;
  const size_t bottom = stack.size();
  stack.push_back(&tree);
  while (stack.size() > bottom) {
    ExprNode* node = stack.back();
    stack.pop_back();
    switch (node->GetKind()) {
      case ExprNode::Kind::Reference: onReference(static_cast<ReferenceNode*>(node)->GetCell()); break;
      case ExprNode::Kind::Range: onRange(static_cast<RangeNode*>(node)->GetWalkedBlock()); break;
      case ExprNode::Kind::Other: node->ForEachOperand([&](ExprNode& operand) { stack.push_back(&operand); });
    }
  }
}

template <class F>
void ForEachCellMade(Sheet& sheet, const Block& block, F&& f) {
  for (int64_t row = block.firstRow; row <= block.lastRow; ++row) {
    Row& record = sheet.GetRow(static_cast<int32_t>(row));
    for (int64_t column = block.firstColumn; column <= block.lastColumn; ++column)
      f(record.GetCell(static_cast<int32_t>(column)));
  }
}

// Adds the cell to, or removes it from, what its formula reads.
void UpdateReads(Cell& cell, bool add) {
  Sheet& sheet = *cell.GetSheet();
  auto update = [&](Cell& read) {
    if (add) read.AddDependant(&cell);
    else read.RemoveDependant(&cell);
  };
  ForEachRead(*cell.GetFormula(), update, [&](const Block& block) {
    RangeIndex& index = sheet.GetRangeIndex();
    if (block.GetCellCount() <= kIndexedRangeCells) ForEachCellMade(sheet, block, update);
    else if (add) index.Add(block, &cell);
    else index.Remove(block, &cell);
  });
}

}  // namespace

void RegisterReads(Cell& cell) { UpdateReads(cell, true); }

void UnregisterReads(Cell& cell) { UpdateReads(cell, false); }

}  // namespace tablyx
