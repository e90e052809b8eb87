/*
 * Wraps each filter action in an undo record and reports the change afterwards. All of them except
 * ToggleAutoFilter work through the AutoFilter they are given.
 */
#include "commands/filter_commands.h"

#include <memory>

#include "commands/change_notice.h"
#include "commands/edit_commands.h"
#include "commands/undo.h"
#include "model/auto_filter.h"
#include "model/range.h"
#include "model/sheet.h"

namespace tablyx {

bool ToggleAutoFilter(Sheet& sheet) {
  UndoFilter undo(sheet);
  // The filter is switched on exactly when the sheet has none yet.
  const bool on = !sheet.GetAutoFilter();
  // The new filter covers the current selection. Passing nullptr removes the existing filter.
  sheet.SetAutoFilter(on ? std::make_unique<AutoFilter>(sheet, sheet.GetSelection()) : nullptr);
  NoteUserChange(sheet);
  return on;
}

void SortFilterColumn(AutoFilter& filter, int32_t column, int options) {
  UndoFilter undo(filter.GetSheet());
  filter.Sort(column, options);
  NoteUserChange(filter.GetSheet());
}

void ApplyFilterSettings(AutoFilter& filter, const ColumnFilter& settings, int32_t column) {
  UndoFilter undo(filter.GetSheet());
  filter.ApplyColumnFilter(settings, column);
  NoteUserChange(filter.GetSheet());
}

std::optional<int32_t> AppendFilterRow(AutoFilter& filter, int32_t column, std::string_view text) {
  UndoFilter undo(filter.GetSheet());
  const std::optional<int32_t> row = filter.AppendRow();
  // If no row could be appended, the function returns before anything is reported as changed.
  if (!row) return std::nullopt;
  // SetCellContent records the typed cell into this same step and notes the change.
  if (Cell* cell = filter.GetViewCell(*row, column)) {
    SetCellContent(*cell, text);
  } else {
    NoteUserChange(filter.GetSheet());
  }
  return row;
}

}  // namespace tablyx
