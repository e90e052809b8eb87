#include "commands/filter_commands.h"

#include <memory>

#include "commands/edit_commands.h"
#include "model/auto_filter.h"
#include "model/range.h"
#include "model/sheet.h"

namespace tablyx {

bool ToggleAutoFilter(Sheet& sheet) {
  if (sheet.GetAutoFilter()) {
    sheet.SetAutoFilter(nullptr);
    return false;
  }
  sheet.SetAutoFilter(std::make_unique<AutoFilter>(sheet, sheet.GetSelection()));
  return true;
}

void SortFilterColumn(AutoFilter& filter, int32_t column, int options) { filter.Sort(column, options); }

void ApplyFilterSettings(AutoFilter& filter, const ColumnFilter& settings, int32_t column) {
  filter.ApplyColumnFilter(settings, column);
}

std::optional<int32_t> AppendFilterRow(AutoFilter& filter, int32_t column, std::string_view text) {
  const std::optional<int32_t> row = filter.AppendRow();
  if (!row) return std::nullopt;
  if (Cell* cell = filter.GetViewCell(*row, column)) SetCellContent(*cell, text);
  return row;
}

}  // namespace tablyx
