#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_observer.h"
#include "model/sheet.h"

namespace tablyx {

class UndoHistory;

inline constexpr std::string_view kNewWorkbookName = "Unbenannt";

// The document of one window: its sheets in tab order, the active one and a name.
class Workbook {
 public:
  explicit Workbook(std::string name, ModelObserver* window = nullptr);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Sheet& GetActiveSheet() const { return *activeSheet_; }
  void SetActiveSheet(Sheet* sheet);
  void ResetSheets() { cursor_ = -1; }
  Sheet* NextSheet();
  Sheet& AddSheet();
  int GetSheetCount() const { return static_cast<int>(sheets_.size()); }
  void DeleteSheet(Sheet* sheet);
  // Sheets by position, for readers and writers that need no cursor.
  Sheet& GetSheet(int index) const { return *sheets_[index]; }
  int IndexOf(const Sheet* sheet) const;
  ModelObserver* GetWindow() const { return window_; }

  // The undo record of this workbook's edits (commands/undo_history.h). It
  // lives and dies with the workbook, so a load or New starts a fresh one.
  UndoHistory* GetHistory() const { return history_.get(); }
  void SetHistory(std::shared_ptr<UndoHistory> history) { history_ = std::move(history); }
  // While set, a deleted sheet is handed here instead of being released, so
  // that undo can bring it back.
  std::vector<std::unique_ptr<Sheet>>* GetSheetKeeper() const { return keeper_; }
  void SetSheetKeeper(std::vector<std::unique_ptr<Sheet>>* keeper) { keeper_ = keeper; }
  // Moves every sheet into pool, then takes the sheets of order from pool as
  // the new tab order; the active sheet becomes active, or else the first.
  // A sheet missing from pool is skipped; an order that leaves no sheet is
  // ignored. The window is not told.
  void ArrangeSheets(std::vector<std::unique_ptr<Sheet>>& pool, const std::vector<Sheet*>& order, Sheet* active);

 private:
  std::string name_;
  ModelObserver* window_;
  std::vector<std::unique_ptr<Sheet>> sheets_;
  Sheet* activeSheet_;
  int cursor_ = 0;  // -1: before the first sheet
  std::vector<std::unique_ptr<Sheet>>* keeper_ = nullptr;
  // Last, so it goes first: its steps name the sheets and cells.
  std::shared_ptr<UndoHistory> history_;
};

}  // namespace tablyx
