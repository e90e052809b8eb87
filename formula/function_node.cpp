/*
 * A call node hands evaluation to its definition's implementation, which receives the node itself.
 * Its cell walk runs through the arguments in order, with cursor_ marking the current one.
 * NextValueCell instead evaluates the whole call and hands out one owned cell holding the result.
 * Shift copies the call with every argument shifted, keeping the same definition and sheet.
 */
#include "formula/nodes.h"

namespace tablyx {

FunctionNode::FunctionNode(std::vector<std::unique_ptr<ExprNode>> arguments, const FunctionDef& def, Sheet& sheet)
    : def_(&def), sheet_(&sheet), arguments_(std::move(arguments)) {}

void FunctionNode::Reset() {
  for (auto& argument : arguments_) argument->Reset();
  cursor_ = 0;
}

bool FunctionNode::HasNext() {
  // Exhausted arguments are skipped here, not in Next, so Next only gives a cell after HasNext has
  // returned true.
  for (; cursor_ < arguments_.size(); ++cursor_)
    if (arguments_[cursor_]->HasNext()) return true;
  return false;
}

Cell* FunctionNode::Next() { return cursor_ < arguments_.size() ? arguments_[cursor_]->Next() : nullptr; }

Cell* FunctionNode::NextValueCell() {
  // Moving the cursor to the end makes HasNext false, so until Reset the call gives just this one
  // value cell.
  cursor_ = arguments_.size();
  ValuePtr value = Evaluate();
  // The cell is made on first use and refilled afterwards, so every evaluation returns the same
  // pointer.
  if (!valueCell_) valueCell_ = std::make_unique<Cell>(std::move(value));
  else valueCell_->SetValue(std::move(value));
  return valueCell_.get();
}

void FunctionNode::ForEachOperand(const std::function<void(ExprNode&)>& f) {
  for (auto& argument : arguments_) f(*argument);
}

std::string FunctionNode::ToText(Language language) const {
  std::string out;
  AppendText(out, language);
  return out;
}

void FunctionNode::AppendText(std::string& out, Language language) const {
  out += def_->GetName(language);
  out += '(';
  for (size_t i = 0; i < arguments_.size(); ++i) {
    if (i) out += language == Language::EN ? ',' : ';';
    arguments_[i]->AppendText(out, language);
  }
  // Other programs read a lookup without its fourth argument as an
  // approximate match; ours is exact.
  if (language == Language::EN && (def_->nameEN == "VLOOKUP" || def_->nameEN == "HLOOKUP")) out += ",FALSE";
  out += ')';
}

std::unique_ptr<ExprNode> FunctionNode::Shift(int32_t columns, int32_t rows) const {
  std::vector<std::unique_ptr<ExprNode>> moved;
  moved.reserve(arguments_.size());
  for (const auto& argument : arguments_) moved.push_back(argument->Shift(columns, rows));
  return std::make_unique<FunctionNode>(std::move(moved), *def_, *sheet_);
}

}  // namespace tablyx
