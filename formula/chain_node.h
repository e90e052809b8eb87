#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "formula/expr_node.h"

namespace tablyx {

// A long flat run of operands joined by operators, as one node: a product
// ("*", "/") or an expression ("+", "-", "&"), grouped as the parser groups
// them ("*", "/", "+" and "-" from the left; "&" takes the term before it
// and the whole rest). A tree of binary nodes would be as deep as the run is
// long; this node evaluates, walks, writes and releases it in a loop. It is
// written flat in parentheses, "(a+b+c)", which reads back as the same node.
class ChainNode : public ExprNode {
 public:
  enum class Kind { kProduct, kExpression };
  // operators.size() + 1 == operands.size().
  ChainNode(Kind kind, std::vector<std::unique_ptr<ExprNode>> operands, std::vector<char> operators);

  ValuePtr Evaluate() override;
  bool HasNext() override;
  Cell* Next() override;
  void Reset() override;
  std::string ToText(Language language) const override;
  void AppendText(std::string& out, Language language) const override;
  std::unique_ptr<ExprNode> Shift(int32_t columns, int32_t rows) const override;
  Cell* NextValueCell() override;

  size_t GetOperandCount() const { return operands_.size(); }
  ExprNode& GetOperand(size_t i) const { return *operands_[i]; }

 private:
  ValuePtr Combine(std::vector<ValuePtr>& values) const;

  Kind kind_;
  std::vector<std::unique_ptr<ExprNode>> operands_;
  std::vector<char> operators_;
  size_t walk_ = 0;  // the operand the cell walk is in
  std::unique_ptr<Cell> valueCell_;
};

}  // namespace tablyx
