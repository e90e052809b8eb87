#include "model/filter_values.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/sort_key.h"

namespace tablyx {
namespace {

struct Candidate {
  std::string_view text;
  uint32_t firstMet;  // the entry index of its first row; after the rows for named texts
  double key = 0;
};

// Distinct texts with where they were first met: the rows from the top of
// the view, then the texts only the settings name (in byte order, so the
// result never depends on the map's inner order). The rows are read in
// stored order, which is far quicker on a big sorted block. Views point into
// the cells and the settings, which outlive this call.
std::vector<Candidate> DistinctTexts(const AutoFilter& filter, int32_t column, const ColumnFilter& settings) {
  std::unordered_map<std::string_view, uint32_t> firstMet;
  const Sheet& sheet = filter.GetSheet();
  std::vector<StoredRowState> order = filter.GetStoredOrder();
  for (size_t p = 0; p < order.size(); ++p) {
    if (order[p].hidden) continue;
    Cell* cell = sheet.FindCell(column, filter.GetHeaderRow() + 1 + static_cast<int32_t>(p));
    std::string_view text = cell ? cell->GetDisplayText() : std::string_view();
    auto [it, added] = firstMet.try_emplace(text, order[p].entryIndex);
    if (!added) it->second = std::min(it->second, order[p].entryIndex);
  }
  std::vector<Candidate> candidates;
  for (const auto& [text, index] : firstMet) candidates.push_back({text, index});
  std::vector<std::string_view> named;
  for (const auto& [text, checked] : settings.checked)
    if (!firstMet.count(text)) named.push_back(text);
  std::sort(named.begin(), named.end());
  for (std::string_view text : named) candidates.push_back({text, static_cast<uint32_t>(order.size() + candidates.size())});
  return candidates;
}

}  // namespace

// Deduplicating before sorting keeps the sort to the distinct texts (a
// million rows often hold a few hundred values) and lists "a" once even when
// "A" sorts between two of them.
std::vector<std::string> GatherFilterValues(const AutoFilter& filter, int32_t column, const ColumnFilter& settings) {
  std::vector<Candidate> candidates = DistinctTexts(filter, column, settings);
  for (Candidate& candidate : candidates) candidate.key = SortKey(candidate.text);
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.key != b.key) return a.key < b.key;
    int order = CompareSortTexts(a.text, b.text, true);
    return order != 0 ? order < 0 : a.firstMet < b.firstMet;
  });
  std::vector<std::string> values;
  values.reserve(candidates.size());
  for (const Candidate& candidate : candidates) values.emplace_back(candidate.text);
  return values;
}

}  // namespace tablyx
