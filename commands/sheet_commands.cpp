#include "commands/sheet_commands.h"

#include "model/workbook.h"

namespace tablyx {

Sheet& AppendSheet(Workbook& workbook) {
  // AddSheet inserts after the list cursor; a full walk puts it on the last sheet.
  workbook.ResetSheets();
  while (workbook.NextSheet()) {
  }
  Sheet& sheet = workbook.AddSheet();
  workbook.SetActiveSheet(&sheet);
  return sheet;
}

void SwitchSheet(Workbook& workbook, Sheet& sheet) { workbook.SetActiveSheet(&sheet); }

bool RenameSheet(Sheet& sheet, std::string name) {
  if (name.empty()) return false;
  sheet.SetName(std::move(name));
  return true;
}

void SetSheetTabColour(Sheet& sheet, Colour colour) { sheet.SetTabColour(colour); }

bool DeleteSheet(Workbook& workbook, Sheet& sheet) {
  if (workbook.GetSheetCount() <= 1 || workbook.IndexOf(&sheet) < 0) return false;
  workbook.DeleteSheet(&sheet);
  return true;
}

}  // namespace tablyx
