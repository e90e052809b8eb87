// Throughput of the CSV reader and writer on a sheet of numbers and words.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "io/text/csv_tsv.h"
#include "io/text/text_reader.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

using tablyx::Sheet;
using tablyx::Workbook;

// rows lines of ten fields: words in the even columns, numbers in the odd.
std::string MixedCsv(int rows) {
  // One word contains spaces and several contain non-ASCII letters, so the reader meets both.
  static const char* const words[] = {"Apfel", "Bäume", "Straße", "Größe", "Haus am See", "Übung"};
  std::string text;
  // With a fixed seed, every run produces the same text.
  unsigned seed = 12345;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < 10; ++c) {
      // This is a linear congruential step; unsigned overflow wraps modulo 2^32 by rule, so the
      // sequence is well defined.
      seed = seed * 1103515245u + 12345u;
      if (c % 2 == 0) {
        // Higher bits are used because the low bits of such a generator repeat after short
        // periods.
        text += words[(seed >> 16) % 6];
      } else {
        text += std::to_string((seed >> 8) % 100000);
        // For an odd seed, (seed >> 8) % 100000 = 4711 and (seed >> 4) % 1000 = 5 give "4711.5".
        if (seed & 1) text += "." + std::to_string((seed >> 4) % 1000);
      }
      // Fields are separated by semicolons, and each line ends with CR LF.
      text += c < 9 ? ";" : "\r\n";
    }
  }
  return text;
}

void BM_ReadCsv(benchmark::State& state) {
  std::string text = MixedCsv(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Each iteration builds a new workbook, so every read starts on an empty sheet.
    Workbook workbook("bench");
    tablyx::MemorySource source(text);
    tablyx::ReadTextTable(source, tablyx::TextFormat::Csv, workbook.GetActiveSheet());
    benchmark::DoNotOptimize(workbook.GetActiveSheet().GetLastRow());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  // Each row counts ten items, one for each field.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}
BENCHMARK(BM_ReadCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WriteCsv(benchmark::State& state) {
  std::string text = MixedCsv(static_cast<int>(state.range(0)));
  Workbook workbook("bench");
  tablyx::MemorySource source(text);
  // The sheet is read once before timing, so the loop measures only the saves.
  tablyx::ReadTextTable(source, tablyx::TextFormat::Csv, workbook.GetActiveSheet());
  // The process id in the file name keeps runs that happen at the same time from writing the same
  // file.
  std::string path = "/tmp/tablyx-bench-" + std::to_string(getpid()) + ".csv";
  for (auto _ : state) {
    // A failed save marks the benchmark as failed and does not abort it.
    if (!tablyx::SaveCsv(workbook.GetActiveSheet(), path)) state.SkipWithError("cannot write");
  }
  std::remove(path.c_str());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}
BENCHMARK(BM_WriteCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
