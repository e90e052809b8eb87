// Saving workbooks as .xlsx: a sheet of numbers, a sheet of distinct words,
// and the one-cell workbook whose save is mostly fixed cost.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "io/xlsx/xlsx_writer.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

using tablyx::Workbook;

// Fills rows 1 through `rows`, each with 10 cells in columns 0 to 9. The fixed seed and linear
// congruential step produce the same contents on every run. Values fall between 0 and 99999.
std::unique_ptr<Workbook> Filled(int rows, bool words) {
  auto workbook = std::make_unique<Workbook>("Unbenannt");
  tablyx::Sheet& sheet = workbook->GetActiveSheet();
  unsigned seed = 12345;
  for (int r = 1; r <= rows; ++r) {
    tablyx::Row& row = sheet.GetRow(r);
    for (int c = 0; c < 10; ++c) {
      seed = seed * 1103515245u + 12345u;
      std::string text = std::to_string((seed >> 8) % 100000);
      if (words) text = "Wort " + text;
      else if (c % 2) text += ",25";
      row.GetCell(c).SetContent(text);
    }
  }
  return workbook;
}

void Save(benchmark::State& state, const Workbook& workbook) {
  // The process id in the path keeps separate benchmark processes from writing the same file.
  std::string path = "/tmp/tablyx-bench-" + std::to_string(getpid()) + ".xlsx";
  for (auto _ : state) {
    std::string error;
    // A failed save marks the run as an error, with the message returned in `error`.
    if (!tablyx::SaveXlsx(workbook, path, &error)) state.SkipWithError(error.c_str());
  }
  // The file is removed once timing ends.
  unlink(path.c_str());
  // Items are counted as iterations times the cells of sheet 0, so the report shows cells saved
  // per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(workbook.GetSheet(0).GetCellCount()));
}

// The workbook is built before Save starts its timed loop, and the temporary lives until Save
// returns.
void BM_SaveNumbers(benchmark::State& state) { Save(state, *Filled(static_cast<int>(state.range(0)), false)); }
void BM_SaveWords(benchmark::State& state) { Save(state, *Filled(static_cast<int>(state.range(0)), true)); }
// Filled(1, false) produces one row of ten cells.
void BM_SaveOneCell(benchmark::State& state) { Save(state, *Filled(1, false)); }

// The argument is a row count, so 10000 rows means 100000 cells. UseRealTime measures wall-clock
// time, which includes time spent waiting on the file.
BENCHMARK(BM_SaveNumbers)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveWords)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveOneCell)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
