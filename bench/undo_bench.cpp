// Undo and redo of a paste of a 1000 x 1000 block: into empty cells (undo
// empties a million cells) and over a filled block (undo puts a million
// values and formulas back). A column of sums reads the block, so every
// step also recalculates.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "commands/edit_commands.h"
#include "commands/undo.h"
#include "formula/recalculation.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

using namespace tablyx;

constexpr int32_t kSide = 1000;

// What a block paste does: one undo scope over the block, one batch, then
// the contents cell by cell (every tenth a formula).
void Paste(Sheet& sheet, int salt) {
  UndoCells undo(sheet, {0, 1, kSide - 1, kSide});
  EditBatch batch(sheet);
  for (int32_t r = 1; r <= kSide; ++r) {
    Row& row = sheet.GetRow(r);
    for (int32_t c = 0; c < kSide; ++c)
      SetCellContent(row.GetCell(c), c % 10 == 9 ? "=A" + std::to_string(r) + "+1" : std::to_string(r * c + salt));
  }
}

struct Book {
  ModelObserver window;  // a window, so the workbook records
  Workbook workbook{"bench", &window};
  Sheet& sheet = workbook.GetActiveSheet();
  Book() {
    // Sums right of the block read one row each.
    for (int32_t r = 1; r <= kSide; ++r)
      sheet.GetRow(r).GetCell(kSide + 1).SetContent("=SUMME(A" + std::to_string(r) + ":J" + std::to_string(r) + ")");
  }
};

void UndoPaste(benchmark::State& state, bool overFilledBlock) {
  Book book;
  if (overFilledBlock) Paste(book.sheet, 7);
  UndoHistory& history = *HistoryOf(book.workbook);
  for (auto _ : state) {
    state.PauseTiming();
    Paste(book.sheet, 1);
    state.ResumeTiming();
    history.Undo();
  }
  state.counters["cells"] = double(kSide) * kSide;
}

void RedoPaste(benchmark::State& state) {
  Book book;
  UndoHistory& history = *HistoryOf(book.workbook);
  Paste(book.sheet, 1);
  for (auto _ : state) {
    state.PauseTiming();
    history.Undo();
    state.ResumeTiming();
    history.Redo();
  }
}

BENCHMARK_CAPTURE(UndoPaste, into_empty_cells, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(UndoPaste, over_filled_block, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RedoPaste)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
