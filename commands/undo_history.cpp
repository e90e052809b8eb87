#include "commands/undo_history.h"

#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {

void UndoHistory::End() {
  if (depth_ == 0 || --depth_ > 0) return;
  openCells_.clear();
  if (open_.empty()) return;
  undo_.push_back(std::move(open_));
  open_.clear();
  redo_.clear();
  if (undo_.size() > kMaxSteps) undo_.pop_front();
}

bool UndoHistory::Undo() {
  if (!CanUndo()) return false;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  replaying_ = true;
  for (auto it = step.rbegin(); it != step.rend(); ++it) (*it)->Swap();
  replaying_ = false;
  Show(step);
  redo_.push_back(std::move(step));
  return true;
}

bool UndoHistory::Redo() {
  if (!CanRedo()) return false;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  replaying_ = true;
  for (auto& part : step) part->Swap();
  replaying_ = false;
  Show(step);
  undo_.push_back(std::move(step));
  return true;
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

void UndoHistory::Show(const Step& step) {
  for (const auto& part : step) {
    Sheet* sheet = part->GetSheet();
    if (!sheet) continue;
    if (workbook_->IndexOf(sheet) >= 0) workbook_->SetActiveSheet(sheet);
    return;
  }
}

UndoHistory* HistoryOf(Workbook& workbook) {
  if (!workbook.GetWindow()) return nullptr;
  if (!workbook.GetHistory()) workbook.SetHistory(std::make_shared<UndoHistory>(workbook));
  return workbook.GetHistory();
}

UndoHistory* HistoryOf(const Sheet& sheet) {
  Workbook* workbook = sheet.GetWorkbook();
  return workbook ? HistoryOf(*workbook) : nullptr;
}

UndoHistory* RecordingHistoryOf(Workbook& workbook) {
  UndoHistory* history = HistoryOf(workbook);
  return history && history->IsRecording() ? history : nullptr;
}

UndoHistory* RecordingHistoryOf(const Sheet& sheet) {
  UndoHistory* history = HistoryOf(sheet);
  return history && history->IsRecording() ? history : nullptr;
}

UndoScope::UndoScope(UndoHistory* history) : history_(history) {
  if (history_) history_->Begin();
}

UndoScope::~UndoScope() {
  if (history_) history_->End();
}

}  // namespace tablyx
