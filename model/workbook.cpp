/*
 * Keeps a window's sheets in tab order with a cursor for walking them. ResetSheets puts the cursor
 * before the first sheet, and each NextSheet steps it on. AddSheet inserts right after the cursor
 * and moves onto the new sheet, while DeleteSheet leaves the cursor just before the gap, so the
 * next NextSheet yields the sheet that followed. ArrangeSheets rebuilds the list from sheets and a
 * pool, and each sheet it places is told its workbook.
 */
#include "model/workbook.h"

#include <algorithm>

namespace tablyx {

Workbook::Workbook(std::string name, ModelObserver* window) : name_(std::move(name)), window_(window) {
  // The workbook starts with one sheet; DeleteSheet refuses the last one and ArrangeSheets ignores
  // an empty order, so activeSheet_ keeps pointing at a sheet.
  sheets_.push_back(std::make_unique<Sheet>(window_));
  activeSheet_ = sheets_.front().get();
  activeSheet_->SetWorkbook(this);
}

Workbook::~Workbook() = default;

void Workbook::SetActiveSheet(Sheet* sheet) {
  if (!sheet || sheet == activeSheet_) return;
  activeSheet_ = sheet;
  if (window_) window_->ActiveSheetChanged(*sheet);
}

Sheet* Workbook::NextSheet() {
  // With cursor_ at -1 and three sheets, this returns indices 0, 1 and 2, then none.
  if (cursor_ + 1 >= static_cast<int>(sheets_.size())) return nullptr;
  return sheets_[++cursor_].get();
}

Sheet& Workbook::AddSheet() {
  auto at = sheets_.begin() + (cursor_ + 1);
  Sheet* sheet = sheets_.insert(at, std::make_unique<Sheet>(window_))->get();
  ++cursor_;
  sheet->SetWorkbook(this);
  return *sheet;
}

void Workbook::DeleteSheet(Sheet* sheet) {
  if (sheets_.size() <= 1) return;
  int at = IndexOf(sheet);
  if (at < 0) {
    // The search walked the whole list.
    cursor_ = static_cast<int>(sheets_.size()) - 1;
    return;
  }
  if (keeper_) keeper_->push_back(std::move(sheets_[at]));
  sheets_.erase(sheets_.begin() + at);
  // Example: deleting index 2 leaves cursor_ at 1, so NextSheet returns the sheet that moved up
  // into index 2.
  cursor_ = at - 1;
  if (sheet == activeSheet_) activeSheet_ = sheets_.front().get();
}

void Workbook::ArrangeSheets(std::vector<std::unique_ptr<Sheet>>& pool, const std::vector<Sheet*>& order,
                             Sheet* active) {
  std::vector<std::unique_ptr<Sheet>> arranged;
  for (Sheet* wanted : order) {
    for (auto* from : {&sheets_, &pool}) {
      auto it = std::find_if(from->begin(), from->end(), [&](const auto& s) { return s.get() == wanted; });
      if (it == from->end() || !*it) continue;
      arranged.push_back(std::move(*it));
      break;
    }
  }
  if (arranged.empty()) return;
  for (auto& sheet : sheets_)
    if (sheet) pool.push_back(std::move(sheet));
  std::erase(pool, nullptr);
  sheets_ = std::move(arranged);
  for (auto& sheet : sheets_) sheet->SetWorkbook(this);
  activeSheet_ = IndexOf(active) >= 0 ? active : sheets_.front().get();
  cursor_ = -1;
}

int Workbook::IndexOf(const Sheet* sheet) const {
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].get() == sheet) return static_cast<int>(i);
  return -1;
}

}  // namespace tablyx
