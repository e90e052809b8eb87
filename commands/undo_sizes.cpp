#include "commands/undo_sizes.h"

#include <memory>
#include <utility>

#include "model/sheet.h"

namespace tablyx {
namespace {

// One row height or column width; a missing record reads as the default.
class SizePart : public UndoPart {
 public:
  SizePart(Sheet& sheet, bool row, int32_t index) : sheet_(&sheet), row_(row), index_(index), size_(Current()) {}
  Sheet* GetSheet() const override { return sheet_; }
  bool Names(const Sheet& sheet, bool row, int32_t index) const {
    return &sheet == sheet_ && row == row_ && index == index_;
  }

  void Swap() override {
    const int replaced = Current();
    if (row_) sheet_->GetRow(index_).SetHeight(size_);
    else sheet_->GetColumn(index_).SetWidth(size_);
    size_ = replaced;
  }

 private:
  int Current() const { return row_ ? sheet_->GetRowHeight(index_) : sheet_->FindColumnWidth(index_); }

  Sheet* sheet_;
  bool row_;
  int32_t index_;
  int size_;
};

void RecordSize(UndoHistory* history, Sheet& sheet, bool row, int32_t index) {
  if (!history) return;
  // A drag sets the size at every mouse move: its first record holds the size before.
  auto* last = dynamic_cast<SizePart*>(history->GetLastPart());
  if (last && last->Names(sheet, row, index)) return;
  history->Add(std::make_unique<SizePart>(sheet, row, index));
}

}  // namespace

UndoRowHeight::UndoRowHeight(Sheet& sheet, int32_t row) : UndoScope(RecordingHistoryOf(sheet)) {
  RecordSize(history_, sheet, true, row);
}

UndoColumnWidth::UndoColumnWidth(Sheet& sheet, int32_t column) : UndoScope(RecordingHistoryOf(sheet)) {
  RecordSize(history_, sheet, false, column);
}

}  // namespace tablyx
