/*
 * Parses the leading integer of a text, stopping at the first character that is no digit of the
 * chosen base.
 */
#include "formula/integer_value.h"

#include <limits>

namespace tablyx {

int64_t IntegerValue(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') base = 16, ++i;
  else if (i < s.size() && s[i] == '%') base = 2, ++i;
  // Once value reaches max/16, later digits are still consumed but ignored, so value*base+digit
  // never overflows for base 16 or less.
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 16;
  int64_t value = 0;
  for (; i < s.size(); ++i) {
    int digit;
    char c = s[i];
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else break;
    // "%12" reads the binary 1, stops at "2" and gives 1.
    if (digit >= base) break;
    if (value < kLimit) value = value * base + digit;
  }
  return negative ? -value : value;
}

}  // namespace tablyx
