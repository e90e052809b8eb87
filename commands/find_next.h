#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tablyx {

class Sheet;

struct CellPosition {
  int32_t column = 0, row = 1;
  bool operator==(const CellPosition&) const = default;
};

// The next cell in reading order after (column, row) whose displayed text
// contains text (exact, case-sensitive); past the end the search starts
// again at the top, so the start cell itself comes last. None when no cell
// matches or text is empty. Only existing cells are looked at: a missing
// one shows nothing and so matches nothing.
std::optional<CellPosition> FindNext(const Sheet& sheet, int32_t column, int32_t row, std::string_view text);

}  // namespace tablyx
