/*
 * A list keeps each item with a flag telling whether it hands out its own cells. Reset starts the
 * cell walk, which passes through every item's cells. ResetValues starts the value walk, where
 * flagged items still give their own cells and every other item gives one cell holding its value.
 * Both walks share cursor_, and given_ records that the current unflagged item has already given
 * its value.
 */
#include "formula/nodes.h"
#include "formula/references.h"

namespace tablyx {

void ListNode::AddItem(std::unique_ptr<ExprNode> item) {
  // The flag is fixed when the item is added, and Shift copies it unchanged.
  bool walksCells = dynamic_cast<LiteralNode*>(item.get()) || IsRangeNode(*item) || IsReferenceNode(*item);
  items_.push_back(Item{std::move(item), walksCells});
}

void ListNode::Reset() {
  for (auto& item : items_) item.node->Reset();
  cursor_ = 0;
  valueWalk_ = false;
  given_ = false;
}

void ListNode::ResetValues() {
  Reset();
  valueWalk_ = true;
}

bool ListNode::HasNext() {
  // Moving to the next item clears given_. In the value walk of "A1:A2;B1+1", the range gives two
  // cells, then B1+1 gives one value cell, and the walk ends.
  for (; cursor_ < items_.size(); ++cursor_, given_ = false) {
    const Item& item = items_[cursor_];
    if (valueWalk_ && !item.walksCells) {
      if (!given_) return true;
    } else if (item.node->HasNext()) {
      return true;
    }
  }
  return false;
}

Cell* ListNode::Next() { return cursor_ < items_.size() ? items_[cursor_].node->Next() : nullptr; }

Cell* ListNode::NextValueCell() {
  if (cursor_ >= items_.size()) return nullptr;
  Item& item = items_[cursor_];
  if (valueWalk_ && !item.walksCells) given_ = true;
  return item.node->NextValueCell();
}

void ListNode::ForEachOperand(const std::function<void(ExprNode&)>& f) {
  for (auto& item : items_) f(*item.node);
}

std::string ListNode::ToText(Language language) const {
  std::string out;
  AppendText(out, language);
  return out;
}

void ListNode::AppendText(std::string& out, Language language) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i) out += language == Language::EN ? ',' : ';';
    items_[i].node->AppendText(out, language);
  }
}

std::unique_ptr<ExprNode> ListNode::Shift(int32_t columns, int32_t rows) const {
  auto moved = std::make_unique<ListNode>();
  moved->items_.reserve(items_.size());
  for (const auto& item : items_) moved->items_.push_back(Item{item.node->Shift(columns, rows), item.walksCells});
  return moved;
}

}  // namespace tablyx
