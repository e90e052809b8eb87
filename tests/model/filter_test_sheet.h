#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx::testing {

// Types texts into a column from a first row down.
inline void FillColumn(Sheet& sheet, int32_t column, int32_t firstRow, std::initializer_list<std::string_view> texts) {
  int32_t row = firstRow;
  for (std::string_view text : texts) sheet.GetRow(row++).GetCell(column).SetContent(text);
}

// Puts a filter on the block (firstColumn, firstRow) to (lastColumn, lastRow).
inline AutoFilter& AddFilter(Sheet& sheet, int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow) {
  sheet.SetAutoFilter(std::make_unique<AutoFilter>(sheet, CellRange(sheet, firstColumn, firstRow, lastColumn, lastRow)));
  return *sheet.GetAutoFilter();
}

// The texts the block shows in a column below its header, "#" for a hidden row.
inline std::vector<std::string> ShownColumn(AutoFilter& filter, int32_t column) {
  std::vector<std::string> shown;
  for (int32_t row = filter.GetHeaderRow() + 1; row <= filter.GetLastRow(); ++row) {
    Cell* cell = filter.GetViewCell(row, column);
    shown.emplace_back(cell ? std::string(cell->GetDisplayText()) : "#");
  }
  return shown;
}

// The texts stored in a column from a first to a last row.
inline std::vector<std::string> StoredColumn(const Sheet& sheet, int32_t column, int32_t firstRow, int32_t lastRow) {
  std::vector<std::string> stored;
  for (int32_t row = firstRow; row <= lastRow; ++row) {
    Cell* cell = sheet.FindCell(column, row);
    stored.emplace_back(cell ? cell->GetDisplayText() : "");
  }
  return stored;
}

using Texts = std::vector<std::string>;

}  // namespace tablyx::testing
