// Figures for the grid on a 1920 x 1080 canvas, drawn offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "commands/edit_commands.h"
#include "grid/grid_host.h"
#include "grid/grid_input.h"
#include "grid/grid_view.h"
#include "model/cell.h"
#include "model/workbook.h"
#include "platform/window.h"

namespace tablyx {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

class BenchHost : public GridHost, public ModelObserver {
 public:
  BenchHost() : workbook("Unbenannt", this) {}
  Workbook& GetWorkbook() override { return workbook; }
  const Range* GetCopySource() const override { return nullptr; }
  void ShowInFormulaBar(std::string_view) override {}
  void ShowSummary(double, long long) override {}
  void OpenFilterPopup(int, int, int) override {}
  void TellUser(std::string_view) override {}
  void CellChanged(Cell& cell) override {
    ++changed;
    if (grid) grid->DrawCell(cell.GetRow(), cell.GetColumn());
  }
  Workbook workbook;
  GridView* grid = nullptr;
  int64_t changed = 0;
};

struct Screen {
  Screen() : window("Bench", kWidth, kHeight), grid(host, window, 0, 0, kWidth, kHeight) { host.grid = &grid; }
  Sheet& sheet() { return host.workbook.GetActiveSheet(); }
  BenchHost host;
  platform::Window window;
  GridView grid;
};

// Every cell on screen holds text and has a line on each edge.
void FillScreen(Sheet& sheet) {
  for (int32_t row = 1; row <= 62; ++row)
    for (int32_t column = 0; column < 20; ++column) {
      Cell& cell = sheet.GetRow(row).GetCell(column);
      cell.SetContent("Zelle " + std::to_string(row * 100 + column));
      for (Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) cell.GetBorder(edge) = {0x000000, 4};
    }
}

void BM_FullPaint(benchmark::State& state) {
  Screen screen;
  FillScreen(screen.sheet());
  for (auto _ : state) screen.grid.PaintAll();
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMillisecond);

void BM_Present(benchmark::State& state) {
  Screen screen;
  FillScreen(screen.sheet());
  screen.grid.PaintAll();
  for (auto _ : state) screen.grid.Present();
}
BENCHMARK(BM_Present)->Unit(benchmark::kMillisecond);

// From the character event to the editor composed onto the canvas.
void BM_TypeCharacter(benchmark::State& state) {
  Screen screen;
  FillScreen(screen.sheet());
  screen.grid.PaintAll();
  int typed = 0;
  for (auto _ : state) {
    if (++typed % 16 == 0) screen.sheet().EndEdit();
    screen.grid.Input().TypeCharacter("x");
  }
}
BENCHMARK(BM_TypeCharacter)->Unit(benchmark::kMillisecond);

// A sheet of a million filled rows scrolled to a place: only rows on screen are visited.
void BM_ScrollTo(benchmark::State& state) {
  static Screen* screen = [] {
    auto* made = new Screen;
    for (int32_t row = 1; row <= 1000000; ++row) made->sheet().GetRow(row).GetCell(0).SetContent(std::to_string(row));
    return made;
  }();
  const int32_t target = static_cast<int32_t>(state.range(0));
  bool flip = false;
  for (auto _ : state) {
    screen->sheet().SetTopRow(target + (flip = !flip));
    screen->grid.Paint(false);
  }
}
BENCHMARK(BM_ScrollTo)->Arg(1)->Arg(500000)->Arg(999900)->Unit(benchmark::kMillisecond);

// One change that 100,000 formulas depend on: each recalculated cell asks for
// a redraw, only those on screen are drawn, and the canvas is composed once.
void BM_ChangeWith100000Dependants(benchmark::State& state) {
  Screen screen;
  Sheet& sheet = screen.sheet();
  for (int32_t row = 1; row <= 100000; ++row) sheet.GetRow(row).GetCell(1).SetContent("=A1+" + std::to_string(row));
  screen.grid.PaintAll();
  int value = 0;
  for (auto _ : state) {
    screen.host.changed = 0;
    SetCellContent(sheet.GetRow(1).GetCell(0), std::to_string(++value));
    screen.grid.PaintCells();
  }
  state.counters["redraw requests"] = static_cast<double>(screen.host.changed);
}
BENCHMARK(BM_ChangeWith100000Dependants)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tablyx
