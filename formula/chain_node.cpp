#include "formula/chain_node.h"

#include "model/cell.h"

namespace tablyx {

namespace {

ValuePtr Apply(char op, const ValuePtr& a, const ValuePtr& b) {
  switch (op) {
    case '+': return Add(a, b);
    case '-': return Subtract(a, b);
    case '*': return Multiply(a, b);
    case '/': return Divide(a, b);
    default: return Concat(a, b);
  }
}

// a & (b & (c & ...)) for the values in order. Joining passes a missing value
// over and gives a text of all the texts, so the whole run is joined at once
// instead of one growing text per step.
ValuePtr ConcatAll(std::vector<ValuePtr>& pieces) {
  ValuePtr only;
  size_t present = 0, length = 0;
  for (const ValuePtr& piece : pieces) {
    if (!piece) continue;
    if (!present++) only = piece;
    length += piece->GetText().size();
  }
  if (present <= 1) return only;
  std::string joined;
  joined.reserve(length);
  for (const ValuePtr& piece : pieces)
    if (piece) joined.append(piece->GetText());
  return MakeText(joined);
}

}  // namespace

ChainNode::ChainNode(Kind kind, std::vector<std::unique_ptr<ExprNode>> operands, std::vector<char> operators)
    : kind_(kind), operands_(std::move(operands)), operators_(std::move(operators)) {}

ValuePtr ChainNode::Evaluate() {
  // Operands are evaluated in the order they are written, as the tree of
  // binary nodes would; then combined.
  std::vector<ValuePtr> values;
  values.reserve(operands_.size());
  for (auto& operand : operands_) values.push_back(operand->Evaluate());
  return Combine(values);
}

ValuePtr ChainNode::Combine(std::vector<ValuePtr>& values) const {
  if (kind_ == Kind::kProduct) {
    ValuePtr result = values[0];
    for (size_t i = 0; i < operators_.size(); ++i) result = Apply(operators_[i], result, values[i + 1]);
    return result;
  }
  // From the right: the sum after the last "&", then each "&" joins the term
  // before it with everything after it, and the sum before that term takes
  // the joint as its last operand.
  size_t end = values.size();  // the operands from end on are folded into rest
  size_t start = end - 1;
  while (start > 0 && operators_[start - 1] != '&') --start;
  ValuePtr rest = values[start];
  for (size_t i = start; i + 1 < end; ++i) rest = Apply(operators_[i], rest, values[i + 1]);
  std::vector<ValuePtr> pieces;  // a run of "&" joints waiting for its left end
  while (start > 0) {
    const size_t term = start - 1;  // the operand before the "&"
    size_t first = term;
    while (first > 0 && operators_[first - 1] != '&') --first;
    if (pieces.empty()) pieces.push_back(std::move(rest));
    pieces.push_back(values[term]);
    if (first < term || first == 0) {
      std::vector<ValuePtr> ordered(pieces.rbegin(), pieces.rend());
      rest = ConcatAll(ordered);
      pieces.clear();
      if (first < term) {
        ValuePtr sum = values[first];
        for (size_t i = first; i + 1 < term; ++i) sum = Apply(operators_[i], sum, values[i + 1]);
        rest = Apply(operators_[term - 1], sum, rest);
      }
    }
    start = first;
  }
  return rest;
}

void ChainNode::Reset() {
  walk_ = 0;
  for (auto& operand : operands_) operand->Reset();
}

bool ChainNode::HasNext() {
  for (; walk_ < operands_.size(); ++walk_)
    if (operands_[walk_]->HasNext()) return true;
  return false;
}

Cell* ChainNode::Next() { return walk_ < operands_.size() ? operands_[walk_]->Next() : nullptr; }

Cell* ChainNode::NextValueCell() {
  // One item of a value walk, however many cells the chain reads.
  walk_ = operands_.size();
  ValuePtr value = Evaluate();
  if (!valueCell_) valueCell_ = std::make_unique<Cell>(std::move(value));
  else valueCell_->SetValue(std::move(value));
  return valueCell_.get();
}

std::string ChainNode::ToText(Language language) const {
  std::string out;
  AppendText(out, language);
  return out;
}

void ChainNode::AppendText(std::string& out, Language language) const {
  out += '(';
  operands_[0]->AppendText(out, language);
  for (size_t i = 0; i < operators_.size(); ++i) {
    out += operators_[i];
    operands_[i + 1]->AppendText(out, language);
  }
  out += ')';
}

std::unique_ptr<ExprNode> ChainNode::Shift(int32_t columns, int32_t rows) const {
  std::vector<std::unique_ptr<ExprNode>> moved;
  moved.reserve(operands_.size());
  for (const auto& operand : operands_) moved.push_back(operand->Shift(columns, rows));
  return std::make_unique<ChainNode>(kind_, std::move(moved), operators_);
}

}  // namespace tablyx
