// Formula text in both languages: parse, evaluate, walk, write back, read the
// written text again (it must give the same tree) and shift; then enter it
// into a cell, change what it reads and take it out again, making no more
// cells than its text names.

#include <cstdint>
#include <memory>
#include <string>

#include "formula/chain_node.h"
#include "formula/dependencies.h"
#include "formula/nodes.h"
#include "formula/parser.h"
#include "formula/references.h"
#include "model/sheet.h"

namespace {

using namespace tablyx;

// The number of cells the ranges of a tree cover.
int64_t CoveredCells(ExprNode& node) {
  if (auto* range = dynamic_cast<RangeNode*>(&node)) return range->GetBlockSize();
  if (auto* binary = dynamic_cast<BinaryNode*>(&node))
    return CoveredCells(*binary->GetLeft()) + CoveredCells(*binary->GetRight());
  int64_t sum = 0;
  if (auto* call = dynamic_cast<FunctionNode*>(&node))
    for (size_t i = 0; i < call->GetArgumentCount(); ++i) sum += CoveredCells(call->GetArgument(i));
  if (auto* list = dynamic_cast<ListNode*>(&node))
    for (size_t i = 0; i < list->GetCount(); ++i) sum += CoveredCells(list->GetItem(i));
  if (auto* chain = dynamic_cast<ChainNode*>(&node))
    for (size_t i = 0; i < chain->GetOperandCount(); ++i) sum += CoveredCells(chain->GetOperand(i));
  return sum;
}

void CheckReadsBack(const ExprNode& tree, Sheet& sheet, Language language) {
  std::string written = tree.ToText(language);
  std::unique_ptr<ExprNode> again = ParseFormula("=" + written, sheet, language);
  if (!again || again->ToText(language) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (text.empty() || text[0] != '=') text.insert(text.begin(), '=');
  for (Language language : {Language::DE, Language::EN}) {
    Sheet sheet;
    sheet.GetRow(1).GetCell(0).SetValue(MakeValue("b"));
    sheet.GetRow(2).GetCell(1).SetValue(MakeValue("2"));
    std::unique_ptr<ExprNode> tree = ParseFormula(text, sheet, language);
    if (!tree) continue;
    CheckReadsBack(*tree, sheet, Language::DE);
    CheckReadsBack(*tree, sheet, Language::EN);
    // A move can stretch a block with one absolute corner past the size a
    // formula may read; such a pasted formula is refused when read back.
    std::unique_ptr<ExprNode> shifted = tree->Shift(-3, 2);
    if (CoveredCells(*shifted) <= RangeCellLimit()) CheckReadsBack(*shifted, sheet, language);
    else if (ParseFormula("=" + shifted->ToText(language), sheet, language)) __builtin_trap();
    tree->Evaluate();
    tree->Reset();
    while (tree->HasNext()) tree->Next();

    Cell& cell = sheet.GetRow(3).GetCell(2);
    cell.SetContentIn(text, language);
    sheet.GetRow(2).GetCell(1).SetContent("3");
    cell.SetContentIn("", language);
    if (sheet.GetCellCount() > (kIndexedRangeCells + 1) * (size + 1) + 4) __builtin_trap();
  }
  return 0;
}
