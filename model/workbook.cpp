#include "model/workbook.h"

namespace tablyx {

Workbook::Workbook(std::string name, ModelObserver* window) : name_(std::move(name)), window_(window) {
  sheets_.push_back(std::make_unique<Sheet>(window_));
  activeSheet_ = sheets_.front().get();
}

Workbook::~Workbook() = default;

void Workbook::SetActiveSheet(Sheet* sheet) {
  if (!sheet || sheet == activeSheet_) return;
  activeSheet_ = sheet;
  if (window_) window_->ActiveSheetChanged(*sheet);
}

Sheet* Workbook::NextSheet() {
  if (cursor_ + 1 >= static_cast<int>(sheets_.size())) return nullptr;
  return sheets_[++cursor_].get();
}

Sheet& Workbook::AddSheet() {
  auto at = sheets_.begin() + (cursor_ + 1);
  Sheet* sheet = sheets_.insert(at, std::make_unique<Sheet>(window_))->get();
  ++cursor_;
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
  sheets_.erase(sheets_.begin() + at);
  cursor_ = at - 1;
  if (sheet == activeSheet_) activeSheet_ = sheets_.front().get();
}

int Workbook::IndexOf(const Sheet* sheet) const {
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].get() == sheet) return static_cast<int>(i);
  return -1;
}

}  // namespace tablyx
