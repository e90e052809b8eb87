#include "model/filter_values.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/sort_key.h"

namespace tablyx {
namespace {

struct Candidate {
  std::string_view text;
  double key;
};

// Distinct texts in the order first met: the rows top to bottom, then the
// texts only the settings name (in byte order, so the result never depends
// on the map's inner order). Views point into the cells and the settings,
// which outlive this call.
std::vector<std::string_view> DistinctTexts(const AutoFilter& filter, int32_t column, const ColumnFilter& settings) {
  std::unordered_set<std::string_view> seen;
  std::vector<std::string_view> texts;
  const Sheet& sheet = filter.GetSheet();
  for (const RowEntry& entry : filter.GetRowEntries()) {
    if (entry.hidden) continue;
    Cell* cell = sheet.FindCell(column, entry.storedRow);
    std::string_view text = cell ? cell->GetDisplayText() : std::string_view();
    if (seen.insert(text).second) texts.push_back(text);
  }
  std::vector<std::string_view> named;
  for (const auto& [text, checked] : settings.checked)
    if (!seen.count(text)) named.push_back(text);
  std::sort(named.begin(), named.end());
  texts.insert(texts.end(), named.begin(), named.end());
  return texts;
}

}  // namespace

// Deduplicating before sorting keeps the sort to the distinct texts (a
// million rows often hold a few hundred values) and lists "a" once even when
// "A" sorts between two of them.
std::vector<std::string> GatherFilterValues(const AutoFilter& filter, int32_t column, const ColumnFilter& settings) {
  std::vector<Candidate> candidates;
  for (std::string_view text : DistinctTexts(filter, column, settings)) candidates.push_back({text, SortKey(text)});
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.key != b.key) return a.key < b.key;
    return CompareSortTexts(a.text, b.text, true) < 0;
  });
  std::vector<std::string> values;
  values.reserve(candidates.size());
  for (const Candidate& candidate : candidates) values.emplace_back(candidate.text);
  return values;
}

}  // namespace tablyx
