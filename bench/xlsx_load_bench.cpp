// Loading .xlsx workbooks: numbers and words, a chain of formulas where each
// row reads the one above, and the one-cell workbook whose load is mostly
// fixed cost. The files are written once with our own writer.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "formula/function_table.h"
#include "formula/recalculation.h"
#include "io/xlsx/xlsx_reader.h"
#include "io/xlsx/xlsx_writer.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

using tablyx::Workbook;

enum class Content { kMixed, kChain };

std::string Written(int rows, Content content) {
  tablyx::BuildFunctionTable();
  Workbook workbook("Unbenannt");
  tablyx::Sheet& sheet = workbook.GetActiveSheet();
  tablyx::EditBatch batch(sheet);  // one cycle test per formula would make the chain quadratic
  if (rows == 0) sheet.GetRow(1).GetCell(0).SetContent("1");
  unsigned seed = 12345;
  for (int r = 1; r <= rows; ++r) {
    tablyx::Row& row = sheet.GetRow(r);
    if (content == Content::kChain) {
      row.GetCell(0).SetContent(std::to_string(r % 1000));
      row.GetCell(1).SetContent(r == 1 ? "=A1" : "=B" + std::to_string(r - 1) + "+A" + std::to_string(r));
      row.GetCell(2).SetContent("=A" + std::to_string(r) + "*2");
      continue;
    }
    for (int c = 0; c < 10; ++c) {
      seed = seed * 1103515245u + 12345u;
      std::string text = std::to_string((seed >> 8) % 100000);
      row.GetCell(c).SetContent(c % 2 ? "Wort " + text : text + ".25");
    }
  }
  batch.Finish();
  std::string path = "/tmp/tablyx-load-bench-" + std::to_string(getpid()) + "-" + std::to_string(rows) +
                     (content == Content::kChain ? "-chain" : "") + ".xlsx";
  if (!tablyx::SaveXlsx(workbook, path, nullptr)) path.clear();  // the load then reports the failure
  return path;
}

void Load(benchmark::State& state, const std::string& path) {
  size_t cells = 0;
  for (auto _ : state) {
    std::string error;
    auto workbook = tablyx::LoadXlsx(nullptr, path, &error);
    if (!workbook) {
      state.SkipWithError(error.c_str());
      break;
    }
    cells = workbook->GetSheet(0).GetCellCount();
  }
  unlink(path.c_str());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells));
}

void BM_LoadMixed(benchmark::State& state) { Load(state, Written(static_cast<int>(state.range(0)), Content::kMixed)); }
void BM_LoadChain(benchmark::State& state) { Load(state, Written(static_cast<int>(state.range(0)), Content::kChain)); }
void BM_LoadOneCell(benchmark::State& state) { Load(state, Written(0, Content::kMixed)); }

BENCHMARK(BM_LoadMixed)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadChain)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadOneCell)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
