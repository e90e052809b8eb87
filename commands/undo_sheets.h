#pragma once

#include <memory>
#include <vector>

#include "commands/undo_history.h"

namespace tablyx {

class Sheet;
class Workbook;

// Records the workbook's sheets (their tab order, names and tab colours, and
// the active one) before a command adds, deletes, renames or recolours
// them. While it lives, a deleted sheet is kept alive in the step,
// so undo brings back the very sheet with its cells.
class UndoSheets : public UndoScope {
 public:
  explicit UndoSheets(Workbook& workbook);
  ~UndoSheets();

 private:
  Workbook* workbook_;
  std::vector<std::unique_ptr<Sheet>>* previousKeeper_ = nullptr;
};

}  // namespace tablyx
