#include "commands/undo_filter.h"

#include <memory>
#include <optional>
#include <utility>

#include "model/auto_filter.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

struct FilterView {
  int32_t firstColumn, headerRow, lastColumn;
  AutoFilterState state;
};

std::optional<FilterView> ViewOf(const Sheet& sheet) {
  const AutoFilter* filter = sheet.GetAutoFilter();
  if (!filter) return std::nullopt;
  return FilterView{filter->GetFirstColumn(), filter->GetHeaderRow(), filter->GetLastColumn(), filter->GetState()};
}

// The view is rebuilt from its block and state when the filter object is
// gone: a state holds everything a view shows (the sort keys are only scratch
// for the next sort).
class FilterPart : public UndoPart {
 public:
  explicit FilterPart(Sheet& sheet) : sheet_(&sheet), view_(ViewOf(sheet)) {}
  Sheet* GetSheet() const override { return sheet_; }

  void Swap() override {
    std::optional<FilterView> replaced = ViewOf(*sheet_);
    if (!view_) {
      sheet_->SetAutoFilter(nullptr);
    } else {
      AutoFilter* filter = sheet_->GetAutoFilter();
      if (!filter || filter->GetFirstColumn() != view_->firstColumn || filter->GetHeaderRow() != view_->headerRow ||
          filter->GetLastColumn() != view_->lastColumn) {
        CellRange block(*sheet_, view_->firstColumn, view_->headerRow, view_->lastColumn, view_->state.lastRow);
        sheet_->SetAutoFilter(std::make_unique<AutoFilter>(*sheet_, block));
        filter = sheet_->GetAutoFilter();
      }
      filter->SetState(view_->state);
    }
    view_ = std::move(replaced);
  }

 private:
  Sheet* sheet_;
  std::optional<FilterView> view_;
};

}  // namespace

UndoFilter::UndoFilter(Sheet& sheet) : UndoScope(RecordingHistoryOf(sheet)) {
  if (history_) history_->Add(std::make_unique<FilterPart>(sheet));
}

}  // namespace tablyx
