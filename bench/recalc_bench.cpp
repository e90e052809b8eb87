// Recalculation after one edit: a long chain, a lattice whose cells read the
// cell above twice, a wide sum over one column and many sums over small
// blocks; and the entry of a sum over a million cells.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "formula/recalculation.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

using tablyx::Cell;
using tablyx::Sheet;
using tablyx::Workbook;

// A1 = 1 and rows 2..rows of column A filled with formula(n) for row n.
template <class Formula>
std::unique_ptr<Workbook> Column(int rows, Formula formula) {
  auto workbook = std::make_unique<Workbook>("bench");
  Sheet& sheet = workbook->GetActiveSheet();
  tablyx::EditBatch batch(sheet);
  sheet.GetRow(1).GetCell(0).SetContent("1");
  for (int n = 2; n <= rows; ++n) sheet.GetRow(n).GetCell(0).SetContent(formula(n));
  batch.Finish();
  return workbook;
}

void ChangeHead(benchmark::State& state, Workbook& workbook, int checkRow) {
  Sheet& sheet = workbook.GetActiveSheet();
  Cell& head = sheet.GetRow(1).GetCell(0);
  int value = 1;
  for (auto _ : state) {
    head.SetContent(std::to_string(++value));
    benchmark::DoNotOptimize(sheet.FindCell(0, checkRow)->GetDisplayText());
  }
}

void BM_ChainHeadChange(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  auto workbook = Column(rows, [](int n) { return "=A" + std::to_string(n - 1) + "+1"; });
  ChangeHead(state, *workbook, rows);
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ChainHeadChange)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_LatticeHeadChange(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  auto workbook = Column(rows, [](int n) {
    std::string above = "A" + std::to_string(n - 1);
    return "=(" + above + "+" + above + ")/2";
  });
  ChangeHead(state, *workbook, rows);
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_LatticeHeadChange)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WideFanIn(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  auto workbook = std::make_unique<Workbook>("bench");
  Sheet& sheet = workbook->GetActiveSheet();
  {
    tablyx::EditBatch batch(sheet);
    for (int n = 1; n <= rows; ++n) sheet.GetRow(n).GetCell(0).SetContent(std::to_string(n % 100));
    sheet.GetRow(1).GetCell(1).SetContent("=SUMME(A1:A" + std::to_string(rows) + ")");
  }
  Cell& head = sheet.GetRow(1).GetCell(0);
  int value = 0;
  for (auto _ : state) {
    head.SetContent(std::to_string(++value));
    benchmark::DoNotOptimize(sheet.FindCell(1, 1)->GetDisplayText());
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_WideFanIn)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A sum over a million filled cells typed and cleared: its evaluation and the
// bookkeeping of what it reads.
void BM_WideSumEntry(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  auto workbook = Column(rows, [](int n) { return std::to_string(n % 100); });
  Cell& total = workbook->GetActiveSheet().GetRow(1).GetCell(1);
  std::string formula = "=SUMME(A1:A" + std::to_string(rows) + ")";
  for (auto _ : state) {
    total.SetContent(formula);
    benchmark::DoNotOptimize(total.GetDisplayText());
    total.SetContent("");
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_WideSumEntry)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Rows of formulas each summing the side x side block that starts in its row,
// entered at once; then one value in the middle changes. Small blocks give
// their cells dependant entries, large ones go into the range index.
std::unique_ptr<Workbook> BlockSums(int rows, int side) {
  auto workbook = std::make_unique<Workbook>("bench");
  Sheet& sheet = workbook->GetActiveSheet();
  tablyx::EditBatch batch(sheet);
  std::string lastColumn(1, static_cast<char>('A' + side - 1));
  for (int n = 1; n < rows + side; ++n)
    for (int column = 0; column < side; ++column) sheet.GetRow(n).GetCell(column).SetContent(std::to_string(n % 7));
  for (int n = 1; n <= rows; ++n)
    sheet.GetRow(n).GetCell(26).SetContent("=SUMME(A" + std::to_string(n) + ":" + lastColumn +
                                           std::to_string(n + side - 1) + ")");
  batch.Finish();
  return workbook;
}

void BM_BlockSumsEntry(benchmark::State& state) {
  int side = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(BlockSums(20000, side));
  state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_BlockSumsEntry)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_BlockSumsChange(benchmark::State& state) {
  int side = static_cast<int>(state.range(0));
  auto workbook = BlockSums(20000, side);
  Sheet& sheet = workbook->GetActiveSheet();
  int value = 0;
  for (auto _ : state) {
    for (int row = 10000; row < 10100; ++row) sheet.GetRow(row).GetCell(0).SetContent(std::to_string(++value));
    benchmark::DoNotOptimize(sheet.FindCell(26, 10000)->GetDisplayText());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BlockSumsChange)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// Entering a whole chain at once, as a load does.
void BM_ChainBatchEntry(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto workbook = Column(rows, [](int n) { return "=A" + std::to_string(n - 1) + "+1"; });
    benchmark::DoNotOptimize(workbook->GetActiveSheet().FindCell(0, rows)->GetDisplayText());
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ChainBatchEntry)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
