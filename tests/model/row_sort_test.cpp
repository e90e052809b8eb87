/*
 * Checks SortRowEntries against a plain reference of three std::stable_sort passes. The passes
 * sort by text, then by sort key, then put shown rows before hidden ones. The check runs on random
 * entries for each combination of descending and ignore-case. A second overload gets the same
 * entries reversed, with their original places as ranks, and must give the same order.
 */
#include "model/row_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/auto_filter.h"
#include "model/sort_key.h"

namespace tablyx {
namespace {

// The order as three stable sorts give it, one key after another.
std::vector<RowEntry> ThreePasses(std::vector<RowEntry> rows, bool descending, bool ignoreCase) {
  // The least significant key sorts first: each later stable pass keeps the earlier order among
  // its ties.
  std::stable_sort(rows.begin(), rows.end(), [&](const RowEntry& a, const RowEntry& b) {
    int order = CompareSortTexts(a.keyText, b.keyText, ignoreCase);
    return descending ? order > 0 : order < 0;
  });
  std::stable_sort(rows.begin(), rows.end(), [&](const RowEntry& a, const RowEntry& b) {
    return descending ? b.keyNumber < a.keyNumber : a.keyNumber < b.keyNumber;
  });
  // Hidden rows go last in either direction.
  std::stable_sort(rows.begin(), rows.end(), [](const RowEntry& a, const RowEntry& b) { return !a.hidden && b.hidden; });
  return rows;
}

// Texts that differ late, in letter case, beyond 16 bytes, in bytes that
// UTF-16 orders differently, and numbers that tie.
std::vector<RowEntry> MixedEntries(int count, unsigned seed) {
  const std::string pieces[] = {"a", "A", "b", "Z", "_", "0", "1,5", "\uFF21", "\U0001F600", "ä", "Ä", "",
                                "Posten Nummer 000", "posten nummer 000", std::string(1, '\0')};
  std::mt19937 random(seed);
  std::vector<RowEntry> rows;
  for (int i = 0; i < count; ++i) {
    std::string text;
    int parts = static_cast<int>(random() % 5);
    for (int p = 0; p < parts; ++p) text += pieces[random() % std::size(pieces)];
    // About one entry in four is hidden, and storedRow, from 2 up, identifies each entry in the
    // results.
    rows.push_back(RowEntry{i + 2, random() % 4 == 0, text, SortKey(text)});
  }
  return rows;
}

TEST(RowSort, GivesTheOrderOfThreeStablePasses) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    for (int options = 0; options < 4; ++options) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << " options " << options);
      std::vector<RowEntry> rows = MixedEntries(300, seed);
      std::vector<RowEntry> want = ThreePasses(rows, options & 1, options & 2);
      SortRowEntries(rows, options & 1, options & 2);
      std::vector<int32_t> got, wanted;
      for (const RowEntry& entry : rows) got.push_back(entry.storedRow);
      for (const RowEntry& entry : want) wanted.push_back(entry.storedRow);
      ASSERT_EQ(got, wanted);

      // The same entries handed over in another order, with their places.
      std::vector<RowEntry> shuffled = MixedEntries(300, seed);
      // ranks[i] keeps the original place of the entry at i through the reversal, so ties can
      // still break in the first order.
      std::vector<uint32_t> ranks(shuffled.size());
      for (uint32_t i = 0; i < ranks.size(); ++i) ranks[i] = i;
      std::reverse(shuffled.begin(), shuffled.end());
      std::reverse(ranks.begin(), ranks.end());
      SortRowEntries(shuffled, ranks, options & 1, options & 2);
      got.clear();
      for (const RowEntry& entry : shuffled) got.push_back(entry.storedRow);
      ASSERT_EQ(got, wanted);
    }
  }
}

}  // namespace
}  // namespace tablyx
