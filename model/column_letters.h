#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tablyx {

// The one translation between column letters and column indices, both ways:
// "A" is 0, "Z" 25, "AA" 26 (bijective base 26).

// The index of upper-case letters. The empty text is column 0. Letters other
// than A to Z, or a column beyond 32 bits, give no index.
[[nodiscard]] std::optional<int32_t> ColumnIndex(std::string_view letters);
// The letters of a column; a negative index has none.
std::string ColumnLetters(int32_t index);
// The same appended to out, for writers that build long texts.
void AppendColumnLetters(std::string& out, int32_t index);

}  // namespace tablyx
