#include "commands/sheet_commands.h"

#include <optional>

#include "commands/change_notice.h"
#include "commands/undo.h"
#include "model/workbook.h"

namespace tablyx {

Sheet& AppendSheet(Workbook& workbook) {
  UndoSheets undo(workbook);
  // AddSheet inserts after the list cursor; a full walk puts it on the last sheet.
  workbook.ResetSheets();
  while (workbook.NextSheet()) {
  }
  Sheet& sheet = workbook.AddSheet();
  workbook.SetActiveSheet(&sheet);
  NoteUserChange(workbook);
  return sheet;
}

void SwitchSheet(Workbook& workbook, Sheet& sheet) { workbook.SetActiveSheet(&sheet); }

bool RenameSheet(Sheet& sheet, std::string name) {
  if (name.empty()) return false;
  // Ending a rename without typing is no step and no unsaved work.
  if (name == sheet.GetName()) return true;
  std::optional<UndoSheets> undo;  // a sheet outside a workbook has no history
  if (Workbook* workbook = sheet.GetWorkbook()) undo.emplace(*workbook);
  sheet.SetName(std::move(name));
  NoteUserChange(sheet);
  return true;
}

void SetSheetTabColour(Sheet& sheet, Colour colour) {
  if (colour == sheet.GetTabColour()) return;
  std::optional<UndoSheets> undo;  // a sheet outside a workbook has no history
  if (Workbook* workbook = sheet.GetWorkbook()) undo.emplace(*workbook);
  sheet.SetTabColour(colour);
  NoteUserChange(sheet);
}

bool DeleteSheet(Workbook& workbook, Sheet& sheet) {
  if (workbook.GetSheetCount() <= 1 || workbook.IndexOf(&sheet) < 0) return false;
  UndoSheets undo(workbook);
  workbook.DeleteSheet(&sheet);
  NoteUserChange(workbook);
  return true;
}

}  // namespace tablyx
