/*
 * Checks how single cell references are read from A1 text, how formula trees move when shifted,
 * and how references and ranges walk and evaluate the cells of a sheet. Cases are kept in tables
 * and run in loops that tag each failure with its input. The References tests use the FormulaSheet
 * fixture for its sheet and its At and Set helpers, which create or fill cells before the code
 * under test looks at them.
 */
#include "formula/references.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "formula_test_sheet.h"

namespace tablyx {
namespace {

struct ReferenceCase {
  std::string token;
  std::string written;  // "" when the token is no reference
  // Columns count from 0 (A is 0, AA is 26) while rows count from 1, as the cases show.
  int32_t column = 0, row = 0;
};

TEST(ParseReference, ReadsA1Notation) {
  Sheet sheet;
  // Only the leading reference is taken, so "A1B2" and "A1:B2" both give A1. A missing column
  // defaults to A and a missing row to 0. XFD is (24·26+6)·26+4−1 = 16383. Row 2147483648 exceeds
  // int32_t and is refused.
  const std::vector<ReferenceCase> cases = {
      {"a1", "A1", 0, 1},
      {"$A$1", "$A$1", 0, 1},
      {"A$1", "A$1", 0, 1},
      {"$a1", "$A1", 0, 1},
      {"AA10", "AA10", 26, 10},
      {"A1B2", "A1", 0, 1},
      {"A1:B2", "A1", 0, 1},
      {"$1", "$A1", 0, 1},
      {"A$", "A$0", 0, 0},
      {"XFD1048576", "XFD1048576", 16383, 1048576},
      {"A2147483647", "A2147483647", 0, 2147483647},
      {"1A", ""},
      {"ABC", ""},
      {"$", ""},
      {"", ""},
      {"Ä1", ""},
      {" A1", ""},
      {"A-1", ""},
      {"A2147483648", ""},
      {"ZZZZZZZZZZ1", ""},
  };
  for (const ReferenceCase& c : cases) {
    std::unique_ptr<ReferenceNode> node = ParseReference(c.token, sheet);
    if (c.written.empty()) {
      EXPECT_EQ(node, nullptr) << c.token;
      continue;
    }
    ASSERT_NE(node, nullptr) << c.token;
    // ToText writes column letters in upper case however they were typed.
    EXPECT_EQ(node->ToText(Language::DE), c.written);
    EXPECT_EQ(node->GetColumn(), c.column) << c.token;
    EXPECT_EQ(node->GetRow(), c.row) << c.token;
  }
  EXPECT_EQ(MakeRange("A1", "X", sheet), nullptr);
  EXPECT_EQ(MakeRange("A1", "A4194304", sheet)->ToText(Language::EN), "A1:A4194304");
  // Two columns of 2097153 rows hold 4194306 cells, two more than the 4194304 of the accepted
  // one-column range, so these cases bound how large a range may be.
  EXPECT_EQ(MakeRange("A1", "B2097153", sheet), nullptr);
}

using References = FormulaSheet;

TEST_F(References, ShiftMovesTheRelativeParts) {
  struct ShiftCase {
    std::string formula;
    int32_t columns, rows;
    std::string shifted;
  };
  // Absolute ($) parts never move. FXSHRXX is column 2147483647 counted from 0, the largest
  // int32_t, so moving it 5 columns right leaves it in place, just as A2147483640 moved 100 rows
  // stops at row 2147483647.
  const std::vector<ShiftCase> cases = {
      {"=A1", 1, 2, "B3"},
      {"=$A1", 1, 2, "$A3"},
      {"=A$1", 1, 2, "B$1"},
      {"=$A$1", 1, 2, "$A$1"},
      {"=SUMME(A1:B2)", 0, 1, "SUMME(A2:B3)"},
      {"=SUMME($A1:B$2)", 1, 1, "SUMME($A2:C$2)"},
      {"=WENN(A1>1;\"x\";1,5)", 0, 1, "WENN(A2>1;\"x\";1,5)"},
      // References stop at the edges of the sheet instead of leaving it.
      {"=C5", -5, -10, "A1"},
      {"=SUMME(B2:D4)", -2, -2, "SUMME(A1:B2)"},
      {"=A2147483640", 1, 100, "B2147483647"},
      {"=FXSHRXX1", 5, 0, "FXSHRXX1"},
  };
  for (const ShiftCase& c : cases) {
    std::unique_ptr<ExprNode> tree = ParseFormula(c.formula, sheet, Language::DE);
    ASSERT_NE(tree, nullptr) << c.formula;
    std::unique_ptr<ExprNode> moved = tree->Shift(c.columns, c.rows);
    EXPECT_EQ(moved->ToText(Language::DE), c.shifted) << c.formula;
    // Shift builds a new tree, and the parsed tree must still print like a fresh parse of the same
    // formula.
    EXPECT_EQ(tree->ToText(Language::DE), ParseFormula(c.formula, sheet, Language::DE)->ToText(Language::DE));
  }
}

// Reset comes first so that a node walked before starts over; each Next gives the next existing
// cell.
std::vector<std::string> Walk(ExprNode& node) {
  std::vector<std::string> cells;
  node.Reset();
  while (node.HasNext()) cells.push_back(node.Next()->GetAddress());
  return cells;
}

TEST_F(References, RangesWalkTheirExistingCellsRowByRowAndMakeNone) {
  using List = std::vector<std::string>;
  // At creates these five cells, and the walks below visit only cells that exist.
  for (const char* address : {"B2", "A1", "A2", "B1", "D9"}) At(address);
  EXPECT_EQ(Walk(*MakeRange("A1", "B2", sheet)), (List{"A1", "B1", "A2", "B2"}));
  // With the rows reversed the walk finds nothing, while with the columns reversed (B1:A2) it
  // still visits column B, so the order of the two corners matters.
  EXPECT_EQ(Walk(*MakeRange("A2", "B1", sheet)), List{});
  EXPECT_EQ(Walk(*MakeRange("B1", "A2", sheet)), (List{"B1", "B2"}));
  EXPECT_EQ(Walk(*MakeRange("B2", "Z100", sheet)), (List{"B2", "D9"}));
  // Walking creates no cells: C3 (column 2, row 3) lies inside B2:Z100 yet is still missing.
  EXPECT_EQ(sheet.FindCell(2, 3), nullptr);
  EXPECT_EQ(sheet.GetLastRow(), 9);
  std::unique_ptr<RangeNode> range = MakeRange("B2", "D4", sheet);
  // A range gives no single value.
  EXPECT_EQ(range->Evaluate(), nullptr);
  CellRange& block = range->GetCellRange();
  // GetCellRange hands out the same object on each call.
  EXPECT_EQ(&block, &range->GetCellRange());
  EXPECT_EQ(block.GetText(), "B2:D4");
}

TEST_F(References, EvaluateGivesTheCellsOwnValue) {
  std::unique_ptr<ReferenceNode> reference = ParseReference("C9", sheet);
  // Evaluating a reference to a missing cell yields the empty value and creates the cell.
  EXPECT_EQ(sheet.FindCell(2, 9), nullptr);
  EXPECT_EQ(reference->Evaluate(), EmptyValue());
  EXPECT_NE(sheet.FindCell(2, 9), nullptr);
  Set("C9", "3,5");
  ValuePtr value = reference->Evaluate();
  // The reference returns the very value object the cell holds.
  EXPECT_EQ(value, At("C9").GetValue());
  EXPECT_EQ(value->GetText(), "3,5");
  EXPECT_EQ(Walk(*reference), std::vector<std::string>{"C9"});
}

}  // namespace
}  // namespace tablyx
