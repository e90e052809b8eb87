/*
 * Checks two sort helpers against tables of cases. SortKey turns a cell text into a number for
 * ordering, and CompareSortTexts orders two texts with optional case folding. Each case runs under
 * SCOPED_TRACE, so a failure names its input.
 */
#include "model/sort_key.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>

namespace tablyx {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SortKey, LeadingNumberOrAfterAllNumbers) {
  struct Case {
    std::string_view text;
    double key;
  };
  // A text keys by its leading number, so "1,5" gives 1 and "3 Äpfel" gives 3. Empty text, words,
  // "NaN" and zero spellings other than "0" (such as "00" or "-0") give infinity and sort after
  // all numbers, while "-INFINITY" gives minus infinity.
  const Case cases[] = {
      {"0", 0},           {"10", 10},        {"-2.5", -2.5},    {"1,5", 1},      {"1.5", 1.5},
      {"3 Äpfel", 3},     {"1e3", 1000},     {".5", 0.5},       {"0.0", kInf},   {"-0", kInf},
      {"00", kInf},       {"", kInf},        {"abc", kInf},     {"NaN", kInf},   {"nan", kInf},
      {"+Infinity", kInf}, {"-INFINITY", -kInf}, {"-", kInf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SortKey(c.text), c.key);
  }
}

TEST(SortKey, TextsCompareByCodeUnitWithLettersFoldedOnRequest) {
  struct Case {
    std::string_view a, b;
    bool ignoreCase;
    int order;
  };
  // With ignoreCase only A to Z fold to lower case. Other characters compare by UTF-16 code unit,
  // so a surrogate pair sorts before U+FF21.
  const Case cases[] = {
      {"a", "A", true, 0},
      {"a", "A", false, 1},
      {"ab", "AB", true, 0},
      {"A", "b", true, -1},
      {"B", "a", false, -1},       // upper case before lower case by code
      {"_", "a", true, -1},        // letters fold to lower case, after "_"
      {"Z", "_", true, 1},
      {"a", "ab", true, -1},       // a prefix first
      {"", "a", true, -1},
      {"Ä", "ä", true, -1},        // only A to Z fold
      {"z", "Ä", true, -1},
      {"\uFF21", "\U0001F600", true, 1},  // U+FF21 after a surrogate pair, as UTF-16 orders them
      {"\u00E9", "\uFF21", true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + std::string(c.b));
    int got = CompareSortTexts(c.a, c.b, c.ignoreCase);
    // Only the sign of the result counts, reduced to -1, 0 or 1. The swapped call must give the
    // opposite sign, so the order is antisymmetric.
    EXPECT_EQ((got > 0) - (got < 0), c.order);
    int back = CompareSortTexts(c.b, c.a, c.ignoreCase);
    EXPECT_EQ((back > 0) - (back < 0), -c.order);
  }
}

}  // namespace
}  // namespace tablyx
