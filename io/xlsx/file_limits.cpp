/*
 * Scans every sheet for a cell past kLastFileRow or kLastFileColumn. It returns a warning naming
 * the first such sheet, or "" when there is none.
 */
#include "io/xlsx/file_limits.h"

#include "io/xlsx/sheet_units.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {

namespace {

bool HasCellsBeyond(const Sheet& sheet) {
  bool beyond = false;
  sheet.ForEachRow([&](const Row& row) {
    // Rows numbered below 1 are not checked. Once a cell beyond the limits is found, each
    // remaining row returns at once.
    if (beyond || row.GetIndex() < 1) return;
    // A row within the row limit whose last column also fits is passed over without visiting its
    // cells. Only the other rows are scanned cell by cell, and negative columns are ignored.
    if (row.GetIndex() <= kLastFileRow && row.GetLastColumn() <= kLastFileColumn) return;
    row.ForEachCell([&](const Cell& cell) {
      if (cell.GetColumn() >= 0 && (row.GetIndex() > kLastFileRow || cell.GetColumn() > kLastFileColumn))
        beyond = true;
    });
  });
  return beyond;
}

}  // namespace

std::string CellsBeyondOtherProgramsWarning(const Workbook& workbook) {
  for (int i = 0; i < workbook.GetSheetCount(); ++i) {
    const Sheet& sheet = workbook.GetSheet(i);
    if (HasCellsBeyond(sheet))
      return "Das Tabellenblatt „" + sheet.GetName() +
             "“ hat Zellen nach Spalte XFD oder Zeile 1048576. Sie sind gespeichert, aber andere Programme "
             "lassen sie weg.";
  }
  return "";
}

}  // namespace tablyx
