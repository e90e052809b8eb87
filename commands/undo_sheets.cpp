#include "commands/undo_sheets.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {
namespace {

struct SheetLook {
  Sheet* sheet;
  std::string name;
  Colour tabColour;
};

struct SheetsState {
  std::vector<SheetLook> sheets;
  Sheet* active;
};

SheetsState StateOf(const Workbook& workbook) {
  SheetsState state{{}, &workbook.GetActiveSheet()};
  for (int i = 0; i < workbook.GetSheetCount(); ++i) {
    Sheet& sheet = workbook.GetSheet(i);
    state.sheets.push_back({&sheet, sheet.GetName(), sheet.GetTabColour()});
  }
  return state;
}

class SheetsPart : public UndoPart {
 public:
  explicit SheetsPart(Workbook& workbook) : workbook_(&workbook), state_(StateOf(workbook)) {}
  std::vector<std::unique_ptr<Sheet>>& Kept() { return kept_; }

  void Swap() override {
    SheetsState replaced = StateOf(*workbook_);
    std::vector<Sheet*> order;
    for (const SheetLook& look : state_.sheets) {
      order.push_back(look.sheet);
      look.sheet->SetName(look.name);
      look.sheet->SetTabColour(look.tabColour);
    }
    workbook_->ArrangeSheets(kept_, order, state_.active);
    state_ = std::move(replaced);
  }

 private:
  Workbook* workbook_;
  SheetsState state_;
  std::vector<std::unique_ptr<Sheet>> kept_;  // sheets out of the workbook in this state
};

}  // namespace

UndoSheets::UndoSheets(Workbook& workbook) : UndoScope(RecordingHistoryOf(workbook)), workbook_(&workbook) {
  if (!history_) return;
  auto part = std::make_unique<SheetsPart>(workbook);
  previousKeeper_ = workbook.GetSheetKeeper();
  workbook.SetSheetKeeper(&part->Kept());
  history_->Add(std::move(part));
}

UndoSheets::~UndoSheets() {
  if (history_) workbook_->SetSheetKeeper(previousKeeper_);
}

}  // namespace tablyx
