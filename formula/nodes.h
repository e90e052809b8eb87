#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formula/expr_node.h"
#include "formula/function_table.h"
#include "model/cell.h"

namespace tablyx {

class Sheet;

// A number or a text written in the formula. It gives the same value object
// at every evaluation, and one detached cell holding it to both walks.
class LiteralNode : public ExprNode {
 public:
  // A token in double quotes loses them; the rest is read like typed text.
  explicit LiteralNode(std::string_view token);
  explicit LiteralNode(ValuePtr value);

  ValuePtr Evaluate() override { return value_; }
  bool HasNext() override { return pending_; }
  Cell* Next() override;
  void Reset() override { pending_ = true; }
  std::string ToText(Language language) const override;
  void AppendText(std::string& out, Language language) const override;
  std::unique_ptr<ExprNode> Shift(int32_t columns, int32_t rows) const override;
  Cell* NextValueCell() override { return Next(); }

  const ValuePtr& GetValue() const { return value_; }

 private:
  ValuePtr value_;
  Cell valueCell_;
  bool pending_ = false;
};

// The common part of the two binary nodes: two operands walked left first.
class BinaryNode : public ExprNode {
 public:
  bool HasNext() override;
  Cell* Next() override;
  void Reset() override;
  std::string ToText(Language language) const override;
  Cell* NextValueCell() override;
  void ForEachOperand(const std::function<void(ExprNode&)>& f) override;

  std::string_view GetOperator() const { return std::string_view(&operator_, 1); }
  ExprNode* GetLeft() const { return left_.get(); }
  void SetLeft(std::unique_ptr<ExprNode> left) { left_ = std::move(left); }
  ExprNode* GetRight() const { return right_.get(); }
  void SetRight(std::unique_ptr<ExprNode> right) { right_ = std::move(right); }

 protected:
  BinaryNode(char op, std::unique_ptr<ExprNode> left, std::unique_ptr<ExprNode> right);

  char operator_;
  int walkState_ = 0;  // 1 in the left operand, 2 in the right, 0 done
  std::unique_ptr<ExprNode> left_, right_;
  std::unique_ptr<Cell> valueCell_;
};

// "+", "-", "*", "/" or "&" over two operands.
class OperatorNode : public BinaryNode {
 public:
  OperatorNode(char op, std::unique_ptr<ExprNode> left, std::unique_ptr<ExprNode> right);
  ValuePtr Evaluate() override;
  void AppendText(std::string& out, Language language) const override;
  std::unique_ptr<ExprNode> Shift(int32_t columns, int32_t rows) const override;
};

// "=", ">" or "<": the number 1 when it holds, else 0. An operand that gives
// none counts as the empty value.
class ComparisonNode : public BinaryNode {
 public:
  ComparisonNode(char op, std::unique_ptr<ExprNode> left, std::unique_ptr<ExprNode> right);
  ValuePtr Evaluate() override;
  void AppendText(std::string& out, Language language) const override;
  std::unique_ptr<ExprNode> Shift(int32_t columns, int32_t rows) const override;
};

// A call of a built-in function, bound to the sheet of the formula.
class FunctionNode : public ExprNode {
 public:
  FunctionNode(std::vector<std::unique_ptr<ExprNode>> arguments, const FunctionDef& def, Sheet& sheet);

  ValuePtr Evaluate() override { return def_->implementation(*this); }
  bool HasNext() override;
  Cell* Next() override;
  void Reset() override;
  std::string ToText(Language language) const override;
  void AppendText(std::string& out, Language language) const override;
  std::unique_ptr<ExprNode> Shift(int32_t columns, int32_t rows) const override;
  Cell* NextValueCell() override;
  void ForEachOperand(const std::function<void(ExprNode&)>& f) override;

  const FunctionDef& GetDef() const { return *def_; }
  Sheet& GetSheet() const { return *sheet_; }
  size_t GetArgumentCount() const { return arguments_.size(); }
  ExprNode& GetArgument(size_t index) const { return *arguments_[index]; }

 private:
  const FunctionDef* def_;
  Sheet* sheet_;
  std::vector<std::unique_ptr<ExprNode>> arguments_;
  size_t cursor_ = 0;
  std::unique_ptr<Cell> valueCell_;
};

// The items of a list argument. Its cell walk lists the cells of all items;
// its value walk (started with ResetValues) gives every cell of a range, the
// cell of a reference, the cell of a literal, and one detached cell holding
// the value of any other item.
class ListNode : public ExprNode {
 public:
  ListNode() = default;

  ValuePtr Evaluate() override { return nullptr; }
  bool HasNext() override;
  Cell* Next() override;
  void Reset() override;
  std::string ToText(Language language) const override;
  void AppendText(std::string& out, Language language) const override;
  std::unique_ptr<ExprNode> Shift(int32_t columns, int32_t rows) const override;
  Cell* NextValueCell() override;
  void ForEachOperand(const std::function<void(ExprNode&)>& f) override;

  // Starts the value walk.
  void ResetValues();
  size_t GetCount() const { return items_.size(); }
  void AddItem(std::unique_ptr<ExprNode> item);
  ExprNode& GetItem(size_t index) const { return *items_[index].node; }

 private:
  struct Item {
    std::unique_ptr<ExprNode> node;
    bool walksCells;  // a range, a reference or a literal: gives its own cells
  };
  std::vector<Item> items_;
  size_t cursor_ = 0;
  bool valueWalk_ = false;
  bool given_ = false;  // the value of the item under the cursor was given
};

}  // namespace tablyx
