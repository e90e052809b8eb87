#include "model/sort_key.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "formula/value.h"

namespace tablyx {
namespace {

// The place of one UTF-8 byte in the order. Texts compare equal up to the
// first differing byte, so both bytes there stand at the same place of a
// character: comparing bytes is comparing code points, and code points order
// like UTF-16 code units except that U+E000 to U+FFFF (lead bytes EE and EF)
// come after the surrogates of U+10000 and above (lead bytes F0 to F4).
int Rank(unsigned char c, bool ignoreCase) {
  if (ignoreCase && c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  if (c == 0xEE || c == 0xEF) return c + 0x100;
  return c;
}

}  // namespace

double SortKey(std::string_view text) {
  double number = ReadNumber(text);
  // NaN would break the order of every sort it takes part in; "NaN" is a word
  // to the user and ranks among the texts.
  if (std::isnan(number) || (number == 0 && text != "0")) return std::numeric_limits<double>::infinity();
  return number;
}

int CompareSortTexts(std::string_view a, std::string_view b, bool ignoreCase) {
  size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    int x = Rank(static_cast<unsigned char>(a[i]), ignoreCase);
    int y = Rank(static_cast<unsigned char>(b[i]), ignoreCase);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace tablyx
