#include "commands/find_next.h"

#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {

std::optional<CellPosition> FindNext(const Sheet& sheet, int32_t column, int32_t row, std::string_view text) {
  if (text.empty()) return std::nullopt;
  // One walk gives both the first match after the start and the first of
  // the sheet, where the search goes on once it reaches the end.
  std::optional<CellPosition> first, next;
  sheet.ForEachRow([&](const Row& record) {
    if (next) return;
    const int32_t r = record.GetIndex();
    if (first && r < row) return;
    record.ForEachCell([&](const Cell& cell) {
      if (next) return;
      const int32_t c = cell.GetColumn();
      const bool afterStart = r > row || (r == row && c > column);
      if (!afterStart && first) return;
      if (cell.GetDisplayText().find(text) == std::string_view::npos) return;
      if (!first) first = CellPosition{c, r};
      if (afterStart) next = CellPosition{c, r};
    });
  });
  return next ? next : first;
}

}  // namespace tablyx
