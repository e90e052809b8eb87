#include "model/address.h"

#include <algorithm>
#include <limits>

namespace tablyx {

std::optional<int32_t> ColumnIndex(std::string_view letters) {
  // Bijective base 26: "A" is 1, "Z" 26, "AA" 27, then one less.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t value = 0;
  for (char c : letters) {
    if (c < 'A' || c > 'Z') return std::nullopt;
    value = value * 26 + (c - 'A' + 1);
    if (value > kLimit) return std::nullopt;
  }
  return value == 0 ? 0 : static_cast<int32_t>(value - 1);
}

std::string ColumnLetters(int32_t index) {
  if (index < 0) return std::string();
  char buffer[8];
  int length = 0;
  int64_t n = int64_t{index} + 1;
  while (n > 0) {
    --n;
    buffer[length++] = static_cast<char>('A' + n % 26);
    n /= 26;
  }
  std::reverse(buffer, buffer + length);
  return std::string(buffer, length);
}

std::string AddressText(int32_t column, int32_t row) { return ColumnLetters(column) + std::to_string(row); }

}  // namespace tablyx
