/*
 * Implements the two-operand formula nodes. BinaryNode holds the operator and both operands and
 * supplies the cell walk, the value walk and text output. OperatorNode computes arithmetic or
 * joining, and ComparisonNode gives 1 or 0 for "=", ">" and "<". In the cell walk, walkState_ 1
 * means the left operand, 2 the right and 0 done. Reset starts the walk at the left operand, and
 * HasNext must run before each Next.
 */
#include "formula/nodes.h"

namespace tablyx {

BinaryNode::BinaryNode(char op, std::unique_ptr<ExprNode> left, std::unique_ptr<ExprNode> right)
    : operator_(op), left_(std::move(left)), right_(std::move(right)) {}

void BinaryNode::Reset() {
  walkState_ = 1;
  left_->Reset();
  right_->Reset();
}

// Once the left operand runs dry, the same call goes on to the right one. After state 0 the walk
// stays finished until the next Reset.
bool BinaryNode::HasNext() {
  if (walkState_ == 1) {
    if (left_->HasNext()) return true;
    walkState_ = 2;
  }
  if (walkState_ == 2) {
    if (right_->HasNext()) return true;
    walkState_ = 0;
  }
  return false;
}

Cell* BinaryNode::Next() {
  // HasNext has moved the state to the operand that has the next cell.
  if (walkState_ == 1) return left_->Next();
  if (walkState_ == 2) return right_->Next();
  return nullptr;
}

Cell* BinaryNode::NextValueCell() {
  // The node counts as one item of a value walk, however many cells it reads.
  walkState_ = 0;
  ValuePtr value = Evaluate();
  // The cell is made once and then reused. Each call replaces its value and returns the same
  // pointer, which stays valid while the node lives.
  if (!valueCell_) valueCell_ = std::make_unique<Cell>(std::move(value));
  else valueCell_->SetValue(std::move(value));
  return valueCell_.get();
}

void BinaryNode::ForEachOperand(const std::function<void(ExprNode&)>& f) {
  f(*left_);
  f(*right_);
}

std::string BinaryNode::ToText(Language language) const {
  std::string out;
  AppendText(out, language);
  return out;
}

// ---------------------------------------------------------------------------

OperatorNode::OperatorNode(char op, std::unique_ptr<ExprNode> left, std::unique_ptr<ExprNode> right)
    : BinaryNode(op, std::move(left), std::move(right)) {}

ValuePtr OperatorNode::Evaluate() {
  ValuePtr a = left_->Evaluate();
  ValuePtr b = right_->Evaluate();
  switch (operator_) {
    case '+': return Add(a, b);
    case '-': return Subtract(a, b);
    case '*': return Multiply(a, b);
    case '/': return Divide(a, b);
    // Any operator other than the four arithmetic ones joins texts.
    default: return Concat(a, b);
  }
}

void OperatorNode::AppendText(std::string& out, Language language) const {
  // Every operator node writes its own parentheses. For example, "+" of 1 and 2, times 3, writes
  // "((1+2)*3)".
  out += '(';
  left_->AppendText(out, language);
  out += operator_;
  right_->AppendText(out, language);
  out += ')';
}

std::unique_ptr<ExprNode> OperatorNode::Shift(int32_t columns, int32_t rows) const {
  return std::make_unique<OperatorNode>(operator_, left_->Shift(columns, rows), right_->Shift(columns, rows));
}

// ---------------------------------------------------------------------------

ComparisonNode::ComparisonNode(char op, std::unique_ptr<ExprNode> left, std::unique_ptr<ExprNode> right)
    : BinaryNode(op, std::move(left), std::move(right)) {}

ValuePtr ComparisonNode::Evaluate() {
  // Every comparison returns one of these two shared values.
  static const ValuePtr kTrue = MakeNumber(1);
  static const ValuePtr kFalse = MakeNumber(0);
  ValuePtr a = left_->Evaluate();
  ValuePtr b = right_->Evaluate();
  // An operand that gives no value compares as the empty value.
  const Value& x = a ? *a : *EmptyValue();
  const Value& y = b ? *b : *EmptyValue();
  bool holds;
  switch (operator_) {
    // "=" compares texts, while ">" and "<" compare numbers. Any other operator is treated as "<".
    case '=': holds = x.GetText() == y.GetText(); break;
    case '>': holds = x.GetNumber() > y.GetNumber(); break;
    default: holds = x.GetNumber() < y.GetNumber(); break;
  }
  return holds ? kTrue : kFalse;
}

// Unlike OperatorNode, a comparison writes no parentheses around itself.
void ComparisonNode::AppendText(std::string& out, Language language) const {
  left_->AppendText(out, language);
  out += operator_;
  right_->AppendText(out, language);
}

std::unique_ptr<ExprNode> ComparisonNode::Shift(int32_t columns, int32_t rows) const {
  return std::make_unique<ComparisonNode>(operator_, left_->Shift(columns, rows), right_->Shift(columns, rows));
}

}  // namespace tablyx
