/*
 * Converts both ways between column letters and zero-based column indices in bijective base 26.
 */
#include "model/column_letters.h"

#include <limits>

namespace tablyx {

std::optional<int32_t> ColumnIndex(std::string_view letters) {
  // Bijective base 26: "A" is 1, "Z" 26, "AA" 27, then one less.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t value = 0;
  for (char c : letters) {
    if (c < 'A' || c > 'Z') return std::nullopt;
    value = value * 26 + (c - 'A' + 1);
    // The limit is checked after each letter, so the value stays within 2^31 before each multiply
    // and the 64-bit arithmetic cannot overflow.
    if (value > kLimit) return std::nullopt;
  }
  return value == 0 ? 0 : static_cast<int32_t>(value - 1);
}

void AppendColumnLetters(std::string& out, int32_t index) {
  if (index < 0) return;
  char buffer[8];
  int length = 0;
  int64_t n = int64_t{index} + 1;
  while (n > 0) {
    // Decrementing before each digit makes the base bijective: index 26 gives n = 27, then 26
    // yields 'A' with n = 1, then 0 yields 'A', so the result is "AA".
    --n;
    buffer[length++] = static_cast<char>('A' + n % 26);
    n /= 26;
  }
  while (length > 0) out.push_back(buffer[--length]);
}

std::string ColumnLetters(int32_t index) {
  std::string letters;
  AppendColumnLetters(letters, index);
  return letters;
}

}  // namespace tablyx
