#pragma once

#include <string>

#include "model/cell_style.h"

namespace tablyx {

class Sheet;
class Workbook;

// The changes a user makes to the list of sheets, one function per step so
// that undo can record each in one place. None of them knows the window.

// A new sheet after the last one; it becomes the active sheet.
Sheet& AppendSheet(Workbook& workbook);

// Makes the sheet the active one (the window repaints through its observer).
void SwitchSheet(Workbook& workbook, Sheet& sheet);

// An empty name would leave a tab that can hardly be hit and a workbook no
// file can hold, so it keeps the old name; false then. Names that other
// sheets already carry are accepted, as new sheets all share one name.
bool RenameSheet(Sheet& sheet, std::string name);

void SetSheetTabColour(Sheet& sheet, Colour colour);

// Removes the sheet, unless it is the workbook's last one; true when it went.
// A deleted active sheet leaves the first sheet active, without telling the
// window: the caller shows it.
bool DeleteSheet(Workbook& workbook, Sheet& sheet);

}  // namespace tablyx
