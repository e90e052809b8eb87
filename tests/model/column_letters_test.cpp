/*
 * Checks that column letters and zero-based column indices convert both ways, A to Z then AA
 * onwards, up to the largest int32_t, and that appending letters keeps the text already there.
 */
#include "model/column_letters.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/address.h"

namespace tablyx {
namespace {

TEST(ColumnLetters, LettersAndIndicesMatch) {
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"A", 0}, {"Z", 25}, {"AA", 26}, {"AZ", 51}, {"BA", 52}, {"ZZ", 701}, {"AAA", 702}, {"XFD", 16383},
      {"FXSHRXX", std::numeric_limits<int32_t>::max()}};
  for (const auto& [letters, index] : cases) {
    EXPECT_EQ(ColumnIndex(letters), index) << letters;
    EXPECT_EQ(ColumnLetters(index), letters) << index;
    std::string appended = "x";
    AppendColumnLetters(appended, index);
    EXPECT_EQ(appended, "x" + letters) << index;
  }
  // An empty text gives index 0 and a negative index gives no letters, so neither is treated as an
  // error.
  EXPECT_EQ(ColumnIndex(""), 0);
  EXPECT_EQ(ColumnLetters(-1), "");
  // FXSHRXY is one past the int32_t maximum and twelve Z's lie far beyond it, so both must be
  // rejected, not wrapped.
  for (const char* bad : {"a", "A1", "Ä", " A", "FXSHRXY", "ZZZZZZZZZZZZ"})
    EXPECT_EQ(ColumnIndex(bad), std::nullopt) << bad;
  EXPECT_EQ(AddressText(27, 7), "AB7");
}

}  // namespace
}  // namespace tablyx
