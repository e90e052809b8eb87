#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tablyx {

// "A" is 0, "Z" 25, "AA" 26. The empty text is column 0. Letters other than
// A to Z, or a column beyond 32 bits, give no index.
std::optional<int32_t> ColumnIndex(std::string_view letters);
std::string ColumnLetters(int32_t index);
// "B7": column letters then the row number.
std::string AddressText(int32_t column, int32_t row);

}  // namespace tablyx
