// Parsing formulas: many short ones, as a load of a workbook gives, and one
// very long one.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formula/parser.h"
#include "model/sheet.h"

namespace {

using tablyx::Language;
using tablyx::ParseFormula;
using tablyx::Sheet;

// 200,000 formulas of the kinds a chain and its products hold.
void ParseShortFormulas(benchmark::State& state) {
  Sheet sheet;
  std::vector<std::string> formulas;
  for (int row = 2; row <= 100001; ++row) {
    formulas.push_back("=B" + std::to_string(row - 1) + "+A" + std::to_string(row));
    formulas.push_back("=A" + std::to_string(row) + "*2");
  }
  for (auto _ : state) {
    for (const std::string& formula : formulas) benchmark::DoNotOptimize(ParseFormula(formula, sheet, Language::EN));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(formulas.size()));
}
BENCHMARK(ParseShortFormulas)->Unit(benchmark::kMillisecond);

// A megabyte: a sum over 250,000 numbers, and a chain too deep to accept.
void ParseLongFormula(benchmark::State& state) {
  Sheet sheet;
  std::string wide = "=SUMME(1";
  for (int i = 0; i < 250000; ++i) wide += ";1";
  wide += ")";
  std::string deep = "=1";
  for (int i = 0; i < 250000; ++i) deep += "+1";
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseFormula(wide, sheet, Language::DE));
    benchmark::DoNotOptimize(ParseFormula(deep, sheet, Language::DE));
  }
}
BENCHMARK(ParseLongFormula)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
