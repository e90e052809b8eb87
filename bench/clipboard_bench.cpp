// Copy and paste of a 1000 x 1000 block: the clipboard text of the block,
// the block pasted beside itself (every tenth column a formula that moves),
// and the block's text pasted as from another program.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "commands/clipboard_copy.h"
#include "commands/paste_block.h"
#include "commands/paste_text.h"
#include "formula/recalculation.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

using tablyx::Block;
using tablyx::Sheet;
using tablyx::Workbook;

constexpr int kSize = 1000;
// The block covers exactly the area FilledBlock writes: rows 1 to kSize and columns 0 to kSize -
// 1.
constexpr Block kBlock{0, 1, kSize - 1, kSize};

std::unique_ptr<Workbook> FilledBlock() {
  auto workbook = std::make_unique<Workbook>("bench");
  Sheet& sheet = workbook->GetActiveSheet();
  tablyx::EditBatch batch(sheet);
  for (int r = 1; r <= kSize; ++r) {
    tablyx::Row& row = sheet.GetRow(r);
    for (int c = 0; c < kSize; ++c)
      row.GetCell(c).SetContent(c % 10 == 9 ? "=A" + std::to_string(r) + "+" + std::to_string(c) : std::to_string(r * c));
  }
  batch.Finish();
  return workbook;
}

void BM_CopyBlock(benchmark::State& state) {
  auto workbook = FilledBlock();
  // DoNotOptimize keeps the copied text from being thrown away unused.
  for (auto _ : state) benchmark::DoNotOptimize(tablyx::CopyText(workbook->GetActiveSheet(), kBlock));
}
BENCHMARK(BM_CopyBlock)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteBlock(benchmark::State& state) {
  auto workbook = FilledBlock();
  Sheet& sheet = workbook->GetActiveSheet();
  // The copy lands at column kSize, row 1, just right of the source, and each iteration overwrites
  // the same cells.
  for (auto _ : state) tablyx::PasteBlock(sheet, kBlock, sheet, kSize, 1);
  // Column 1009, row 1000 came from column 9, where "=A1000+9" stood; moving it by 1000 columns
  // turns A into ALM.
  if (sheet.FindCell(kSize + 9, kSize)->GetContentText() != "=(ALM1000+9)") state.SkipWithError("wrong paste");
}
BENCHMARK(BM_PasteBlock)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteText(benchmark::State& state) {
  auto workbook = FilledBlock();
  Sheet& sheet = workbook->GetActiveSheet();
  // The text is built once outside the timed loop, so only the text paste is measured.
  const std::string text = tablyx::CopyText(sheet, kBlock);
  for (auto _ : state) tablyx::PasteText(sheet, kSize, 1, text);
}
BENCHMARK(BM_PasteText)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
