#pragma once

#include <cstdint>
#include <string_view>

namespace tablyx {

class Sheet;

// Pastes text from another program with its first field at (column, row):
// lines (CR LF or LF) go to successive rows, TAB-separated fields to
// successive columns, each typed into its cell as it stands ("=A1" becomes
// that formula, unmoved). A line break at the very end and an empty text
// write nothing, so no cell outside the text's own fields is emptied.
// Everything is recalculated once at the end; fields past the last row or
// column are left out.
void PasteText(Sheet& sheet, int32_t column, int32_t row, std::string_view text);

}  // namespace tablyx
