// The sort and filter view on a million-row block: sorting it, building the
// filter popup's value list and applying a column filter.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "formula/recalculation.h"
#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/filter_popup_model.h"
#include "model/row.h"
#include "model/sheet.h"

namespace {

using tablyx::AutoFilter;
using tablyx::CellRange;
using tablyx::Sheet;

constexpr int kRows = 1000000;

// A sheet whose column A holds a header and then rows texts made by text(n),
// under a filter over the block.
template <class Text>
std::unique_ptr<Sheet> FilteredColumn(int rows, Text text) {
  auto sheet = std::make_unique<Sheet>();
  {
    tablyx::EditBatch batch(*sheet);
    sheet->GetRow(1).GetCell(0).SetContent("Wert");
    for (int n = 0; n < rows; ++n) sheet->GetRow(n + 2).GetCell(0).SetContent(text(n));
  }
  sheet->SetAutoFilter(std::make_unique<AutoFilter>(*sheet, CellRange(*sheet, 0, 1, 0, rows + 1)));
  return sheet;
}

unsigned Mix(unsigned n) { return n * 2654435761u; }

// Distinct random numbers, some with decimals.
std::string Number(int n) {
  unsigned x = Mix(static_cast<unsigned>(n));
  return std::to_string(x % 1000000) + (x & 1 ? "," + std::to_string(x % 97) : "");
}

// Words with mixed letter case from a large vocabulary, many equal.
std::string Word(int n) {
  unsigned x = Mix(static_cast<unsigned>(n));
  return std::string(x & 1 ? "Posten " : "posten ") + std::to_string(x % 50000);
}

// A thousand distinct values, half numbers and half words.
std::string ThousandValues(int n) {
  unsigned x = Mix(static_cast<unsigned>(n)) % 1000;
  return x < 500 ? std::to_string(x) : "Name " + std::to_string(x);
}

void SortBlock(benchmark::State& state, std::string (*text)(int)) {
  auto sheet = FilteredColumn(kRows, text);
  AutoFilter& filter = *sheet->GetAutoFilter();
  bool descending = false;
  for (auto _ : state) {
    filter.Sort(0, descending ? tablyx::kSortDescending : tablyx::kSortAscending);
    descending = !descending;
    benchmark::DoNotOptimize(filter.GetRowEntry(2)->storedRow);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_SortNumbers(benchmark::State& state) { SortBlock(state, Number); }
BENCHMARK(BM_SortNumbers)->Unit(benchmark::kMillisecond);

void BM_SortWords(benchmark::State& state) { SortBlock(state, Word); }
BENCHMARK(BM_SortWords)->Unit(benchmark::kMillisecond);

// After a sort, as a user meets it: the rows no longer come in stored order.
std::unique_ptr<Sheet> SortedThousandValues() {
  auto sheet = FilteredColumn(kRows, ThousandValues);
  sheet->GetAutoFilter()->Sort(0, tablyx::kSortDescending);
  return sheet;
}

void BM_OpenFilterPopup(benchmark::State& state) {
  auto sheet = SortedThousandValues();
  for (auto _ : state) {
    tablyx::FilterPopupModel popup(*sheet->GetAutoFilter(), 0);
    benchmark::DoNotOptimize(popup.GetShownCount());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenFilterPopup)->Unit(benchmark::kMillisecond);

void BM_ApplyColumnFilter(benchmark::State& state) {
  auto sheet = SortedThousandValues();
  tablyx::FilterPopupModel popup(*sheet->GetAutoFilter(), 0);
  popup.Toggle(0);
  popup.Toggle(700);
  for (auto _ : state) {
    popup.Apply();
    benchmark::DoNotOptimize(sheet->GetAutoFilter()->GetRowEntry(2)->hidden);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ApplyColumnFilter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
