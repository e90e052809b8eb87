// The sort and filter view in the window on a million-row block with a
// thousand distinct values: opening the popup (value list, painting, the
// window shown) and sorting with the grid repainted.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "commands/filter_commands.h"
#include "features/filter_popup.h"
#include "formula/recalculation.h"
#include "grid/grid_host.h"
#include "grid/grid_view.h"
#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/filter_popup_model.h"
#include "model/workbook.h"
#include "platform/window.h"

namespace tablyx {
namespace {

constexpr int kRows = 1000000;
constexpr int kWidth = 1280, kHeight = 800;

// The host answers every grid callback with nothing, except the filter block. Because it is also
// passed to the workbook as its observer, the host sees model changes as well.
class BenchHost : public GridHost, public ModelObserver {
 public:
  BenchHost() : workbook("Unbenannt", this) {}
  Workbook& GetWorkbook() override { return workbook; }
  const Range* GetCopySource() const override { return nullptr; }
  const Range* GetFilterBlock() const override {
    const AutoFilter* filter = workbook.GetActiveSheet().GetAutoFilter();
    // While no auto filter exists, this returns null, so the grid has no filter block until
    // ToggleAutoFilter runs.
    return filter ? &filter->GetRange() : nullptr;
  }
  void ShowInFormulaBar(std::string_view) override {}
  void ShowSummary(double, long long) override {}
  void OpenFilterPopup(int, int, int) override {}
  void TellUser(std::string_view) override {}
  Workbook workbook;
};

// A thousand distinct values, half numbers and half words, in random order.
std::string ThousandValues(int n) {
  // For n = 1 the product modulo 1000 is 761, giving "Name 761"; remainders below 500 stay plain
  // numbers.
  unsigned x = (static_cast<unsigned>(n) * 2654435761u) % 1000;
  return x < 500 ? std::to_string(x) : "Name " + std::to_string(x);
}

struct Screen {
  // Members are built in declaration order, so host and window already exist when grid is
  // constructed with them.
  Screen() : window("Bench", kWidth, kHeight), grid(host, window, 0, 0, kWidth, kHeight) {
    Sheet& sheet = host.workbook.GetActiveSheet();
    {
      EditBatch batch(sheet);
      sheet.GetRow(1).GetCell(0).SetContent("Wert");
      for (int n = 0; n < kRows; ++n) sheet.GetRow(n + 2).GetCell(0).SetContent(ThousandValues(n));
    }
    // The selection spans column 0 from the header in row 1 down to the last value in row kRows +
    // 1, and it is set before the filter is toggled on.
    sheet.SetSelection(std::make_unique<CellRange>(sheet, 0, 1, 0, kRows + 1));
    ToggleAutoFilter(sheet);
    // A full paint first means the timed PaintCells calls start from a drawn canvas.
    grid.PaintAll();
  }
  // This dereferences without a check, so it relies on the constructor having turned the filter
  // on.
  AutoFilter& filter() { return *host.workbook.GetActiveSheet().GetAutoFilter(); }
  BenchHost host;
  platform::Window window;
  GridView grid;
};

void BM_OpenFilterPopupWindow(benchmark::State& state) {
  Screen screen;
  // The block is sorted once before timing, so each popup lists values from rows that are not in
  // stored order.
  SortFilterColumn(screen.filter(), 0, kSortDescending);
  for (auto _ : state) {
    // Each iteration builds a popup and destroys it at the end of the loop body; the callback
    // repaints the grid's cells whenever the popup calls it.
    FilterPopup popup(screen.window, 100, 40, screen.filter(), 0, [&] { screen.grid.PaintCells(); });
    benchmark::DoNotOptimize(popup.GetModel()->GetShownCount());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenFilterPopupWindow)->Unit(benchmark::kMillisecond);

void BM_SortFilterBlockAndRepaint(benchmark::State& state) {
  Screen screen;
  int options = kSortAscending;
  for (auto _ : state) {
    SortFilterColumn(screen.filter(), 0, options);
    screen.grid.PaintCells();
    // Alternating the direction means every sort actually reorders the rows instead of finding
    // them already sorted.
    options = options == kSortAscending ? kSortDescending : kSortAscending;
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SortFilterBlockAndRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tablyx
