#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tablyx {

// A file's formula text moved by whole columns and rows, as a shared formula
// repeats it in the cells that follow its first one: relative cell references
// move, "$" parts, texts, names and function calls stay. Used for formulas
// this program cannot parse, which must still be written back right for each
// cell. A reference that would leave the sheet stays where it is.
std::string ShiftFormulaText(std::string_view text, int32_t columns, int32_t rows);

}  // namespace tablyx
