#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "formula/parser.h"
#include "formula/references.h"
#include "model/sheet.h"

namespace tablyx {

// A sheet whose cells are named by address, and formulas evaluated on it
// directly, without a cell to hold them.
class FormulaSheet : public ::testing::Test {
 protected:
  Cell& At(std::string_view address) {
    RangeNode::Corner corner;
    EXPECT_TRUE(ReadReference(address, corner)) << address;
    return sheet.GetRow(corner.row).GetCell(corner.column);
  }
  void Set(std::string_view address, std::string_view text) { At(address).SetContent(text); }

  // What a cell holding the formula would show: "" for none, "Syntax Error"
  // when it does not parse.
  std::string Result(std::string_view formula, Language language = Language::DE) {
    std::unique_ptr<ExprNode> tree = ParseFormula(formula, sheet, language);
    if (!tree) return std::string(kSyntaxError);
    ValuePtr value = tree->Evaluate();
    return value ? std::string(value->GetText()) : std::string();
  }

  // The formula written back in a language, or "fails" when it does not parse.
  std::string Written(std::string_view formula, Language from, Language to) {
    std::unique_ptr<ExprNode> tree = ParseFormula(formula, sheet, from);
    return tree ? "=" + tree->ToText(to) : std::string("fails");
  }

  Sheet sheet;
};

}  // namespace tablyx
