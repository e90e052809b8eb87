#include "model/row_sort.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/auto_filter.h"
#include "model/sort_key.h"

namespace tablyx {
namespace {

// A byte's place in the order CompareSortTexts gives, kept within a byte:
// lead bytes F0 to FF move down by two so that EE and EF can follow them.
uint8_t OrderByte(unsigned char c, bool ignoreCase) {
  if (ignoreCase && c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c + ('a' - 'A'));
  if (c >= 0xF0) return static_cast<uint8_t>(c - 2);
  if (c == 0xEE || c == 0xEF) return static_cast<uint8_t>(c + 0x10);
  return c;
}

// What one comparison needs, side by side: a million rows sort in a fraction
// of the time when the merge does not have to reach into the entries. The
// first 16 bytes of the text, in order bytes, decide most text comparisons;
// only longer texts equal that far are compared in full.
struct SortItem {
  double number;
  uint64_t head, tail;  // the text's first 16 order bytes, zero-padded
  uint32_t index;  // of the entry
  uint32_t rank;   // its place before the sort
  uint32_t length;  // of the text, at most kPrefixBytes + 1
  bool hidden;
};

constexpr size_t kPrefixBytes = 16;

SortItem MakeItem(const RowEntry& entry, uint32_t index, uint32_t rank, bool ignoreCase) {
  std::string_view text = entry.keyText;
  auto length = static_cast<uint32_t>(std::min(text.size(), kPrefixBytes + 1));
  SortItem item{entry.keyNumber, 0, 0, index, rank, length, entry.hidden};
  for (size_t i = 0; i < kPrefixBytes; ++i) {
    uint64_t byte = i < text.size() ? OrderByte(static_cast<unsigned char>(text[i]), ignoreCase) : 0;
    uint64_t& word = i < 8 ? item.head : item.tail;
    word = word << 8 | byte;
  }
  return item;
}

}  // namespace

void SortRowEntries(std::vector<RowEntry>& rows, bool descending, bool ignoreCase) {
  std::vector<uint32_t> ranks(rows.size());
  for (size_t i = 0; i < ranks.size(); ++i) ranks[i] = static_cast<uint32_t>(i);
  SortRowEntries(rows, ranks, descending, ignoreCase);
}

void SortRowEntries(std::vector<RowEntry>& rows, std::span<const uint32_t> ranks, bool descending, bool ignoreCase) {
  std::vector<SortItem> items;
  items.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i)
    items.push_back(MakeItem(rows[i], static_cast<uint32_t>(i), ranks[i], ignoreCase));
  // Returns below 0, 0 or above 0 for the keys in ascending order.
  auto compareKeys = [&](const SortItem& a, const SortItem& b) {
    if (a.number != b.number) return a.number < b.number ? -1 : 1;
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    if (a.tail != b.tail) return a.tail < b.tail ? -1 : 1;
    // Equal prefixes holding both texts whole: the shorter one is a prefix.
    if (a.length <= kPrefixBytes && b.length <= kPrefixBytes)
      return a.length == b.length ? 0 : a.length < b.length ? -1 : 1;
    return CompareSortTexts(rows[a.index].keyText, rows[b.index].keyText, ignoreCase);
  };
  // The rank as last key keeps equal entries in their order without the
  // cost of a stable sort.
  std::sort(items.begin(), items.end(), [&](const SortItem& a, const SortItem& b) {
    if (a.hidden != b.hidden) return b.hidden;
    int order = compareKeys(a, b);
    if (order != 0) return descending ? order > 0 : order < 0;
    return a.rank < b.rank;
  });
  std::vector<RowEntry> sorted;
  sorted.reserve(rows.size());
  for (const SortItem& item : items) sorted.push_back(std::move(rows[item.index]));
  rows = std::move(sorted);
}

}  // namespace tablyx
