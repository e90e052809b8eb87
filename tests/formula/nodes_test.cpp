/*
 * Tests expression-tree nodes on the FormulaSheet fixture. CellWalk drives the Reset/HasNext/Next
 * walk, which yields every sheet cell a formula reads and a detached cell for each literal value.
 * The tests check that walk for several formulas and the value walk over a function's argument
 * list. They also check literal, operator and comparison nodes and the text written after Shift.
 */
#include "formula/nodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula_test_sheet.h"

namespace tablyx {
namespace {

using Nodes = FormulaSheet;

// The cell walk as addresses; a detached cell shows as "=" and its text.
std::vector<std::string> CellWalk(ExprNode& node) {
  std::vector<std::string> cells;
  // Reset restarts the walk, which lets each case be walked twice with the same result.
  node.Reset();
  while (node.HasNext()) {
    Cell* cell = node.Next();
    cells.push_back(cell->IsDetached() ? "=" + std::string(cell->GetValue()->GetText()) : cell->GetAddress());
  }
  return cells;
}

using List = std::vector<std::string>;

TEST_F(Nodes, CellWalksListWhatTheFormulaReads) {
  // Creating these four cells gives ranges something to list. B3 appears in A2:C9 because the
  // earlier case's reference to B$3 left that cell in the sheet.
  for (const char* address : {"A1", "B1", "A2", "B2"}) At(address);
  const std::vector<std::pair<std::string, List>> cases = {
      {"=5", {"=5"}},
      {"=A1+A1", {"A1", "A1"}},
      {"=(A1*2)&B$3", {"A1", "=2", "B3"}},
      {"=SUMME(A1:B2;7)", {"A1", "B1", "A2", "B2", "=7"}},
      {"=SUMME(A2:C9)", {"A2", "B2", "B3"}},  // a range gives the cells that exist
      {"=WENN(C1>1;D1;\"x\")", {"C1", "=1", "D1", "=x"}},
      {"=ZUFALLSZAHL()", {}},
      {"=SUMME(B2:A1;ZUFALLSZAHL())+1", {"=1"}},
  };
  for (const auto& [formula, expected] : cases) {
    std::unique_ptr<ExprNode> tree = ParseFormula(formula, sheet, Language::DE);
    ASSERT_NE(tree, nullptr) << formula;
    EXPECT_EQ(CellWalk(*tree), expected) << formula;
    EXPECT_EQ(CellWalk(*tree), expected) << formula << " walked again";
  }
}

TEST_F(Nodes, ValueWalkGivesOneCellPerComputedItem) {
  Set("A1", "16");
  Set("B1", "x");
  std::unique_ptr<ExprNode> tree = ParseFormula("=SUMME(A1:B1;2;1+1;WURZEL(A1);ZUFALLSZAHL();A1)", sheet, Language::DE);
  ASSERT_NE(tree, nullptr);
  // The casts rely on the root being the SUMME call and its argument 0 being the list of six
  // items.
  auto& list = static_cast<ListNode&>(static_cast<FunctionNode&>(*tree).GetArgument(0));
  EXPECT_EQ(list.GetCount(), 6u);
  std::vector<std::string> values;
  list.ResetValues();
  while (list.HasNext()) values.emplace_back(list.NextValueCell()->GetValue()->GetText());
  // Six items give seven values because the range A1:B1 gives two cells; values[5], the random
  // draw, is not checked.
  ASSERT_EQ(values.size(), 7u);
  EXPECT_EQ(values[0], "16");
  EXPECT_EQ(values[1], "x");
  EXPECT_EQ(values[2], "2");
  EXPECT_EQ(values[3], "2");
  EXPECT_EQ(values[4], "4");
  EXPECT_EQ(values[6], "16");
}

TEST_F(Nodes, LiteralsAndOperatorsKeepTheirParts) {
  std::unique_ptr<ExprNode> tree = ParseFormula("=\"5\"", sheet, Language::DE);
  ValuePtr value = tree->Evaluate();
  EXPECT_TRUE(value->IsNumber());
  EXPECT_EQ(tree->Evaluate(), value);  // the same object every time

  auto op = std::make_unique<OperatorNode>('-', std::make_unique<LiteralNode>("7"), std::make_unique<LiteralNode>("2"));
  EXPECT_EQ(op->GetOperator(), "-");
  EXPECT_EQ(op->Evaluate()->GetText(), "5");
  // SetRight replaces the right operand, and the text literal is written back in quotes.
  op->SetRight(std::make_unique<LiteralNode>("\"x y\""));
  EXPECT_EQ(op->ToText(Language::DE), "(7-\"x y\")");
  EXPECT_EQ(op->GetLeft()->ToText(Language::DE), "7");

  // A comparison operand that gives none counts as the empty value.
  Set("A9", "q");
  ComparisonNode none('=', ParseFormula("=SVERWEIS(A9;A1:A2;1)", sheet, Language::DE),
                      std::make_unique<LiteralNode>("\"\""));
  // "1" means equal: the failed lookup counts as empty. The next comparison gives "0" because "="
  // compares texts case-sensitively.
  EXPECT_EQ(none.Evaluate()->GetText(), "1");
  ComparisonNode cases('=', std::make_unique<LiteralNode>("\"abc\""), std::make_unique<LiteralNode>("\"ABC\""));
  EXPECT_EQ(cases.Evaluate()->GetText(), "0");

  // Shift leaves the number as typed and writes the date text in full as "01.02.2016".
  std::unique_ptr<ExprNode> shifted = ParseFormula("=1,5&\"1.2.16\"", sheet, Language::DE)->Shift(3, 3);
  EXPECT_EQ(shifted->ToText(Language::DE), "(1,5&\"01.02.2016\")");
}

}  // namespace
}  // namespace tablyx
