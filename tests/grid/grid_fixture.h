#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/grid_host.h"
#include "grid/grid_input.h"
#include "grid/grid_view.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/range.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/canvas.h"
#include "platform/window.h"

namespace tablyx::testing {

// The window around the grid, reduced to what the grid tells it.
class TestHost : public GridHost, public ModelObserver {
 public:
  TestHost() : workbook("Unbenannt", this) {}
  Workbook& GetWorkbook() override { return workbook; }
  const Range* GetCopySource() const override { return copySource.get(); }
  const Range* GetFilterBlock() const override { return filterBlock.get(); }
  void ShowInFormulaBar(std::string_view text) override { formulaBar = text; }
  void ShowSummary(double s, long long c) override {
    sum = s;
    count = c;
  }
  void OpenFilterPopup(int, int, int) override {}
  void TellUser(std::string_view message) override { messages.emplace_back(message); }
  void CellChanged(Cell& cell) override {
    ++redraws;
    if (grid) grid->DrawCell(cell.GetRow(), cell.GetColumn());
  }

  Workbook workbook;
  GridView* grid = nullptr;
  std::unique_ptr<Range> copySource;
  std::unique_ptr<Range> filterBlock;
  std::string formulaBar = "<unset>";
  double sum = -1;
  long long count = -1;
  int redraws = 0;
  std::vector<std::string> messages;
};

// A grid of 800 x 600 pixels on a window that is never shown.
class GridTest : public ::testing::Test {
 protected:
  explicit GridTest(int width = 800, int height = 600)
      : window("Test", width, height), grid(host, window, 0, 0, width, height) {
    host.grid = &grid;
  }

  Sheet& sheet() { return host.workbook.GetActiveSheet(); }
  platform::Image& canvas() { return grid.GetCanvas().Surface(); }
  GridInput& input() { return grid.Input(); }
  platform::Colour At(int x, int y) { return canvas().PixelAt(x, y); }
  Cell& CellAt(int32_t column, int32_t row) { return sheet().GetRow(row).GetCell(column); }
  // Moves the selection frame out of view, so cells show undisturbed.
  void SelectOutOfView() { sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 30, 500)); }
  void Type(std::string_view text) {
    for (char c : text) input().TypeCharacter(std::string(1, c));
  }
  // The centre of a cell on the canvas of a sheet at the top-left, default sizes.
  static int XOf(int32_t column) { return 40 + column * 100 + 50; }
  static int YOf(int32_t row) { return 18 + (row - 1) * 18 + 9; }
  void Click(int x, int y) {
    input().MouseMove(x, y);
    input().MouseDown(x, y);
    input().EndMouse();
  }
  // A picture of one colour, placed by hand at its anchors.
  Picture& AddSolidPicture(int width, int height, uint32_t argb, PictureAnchor from, PictureAnchor to) {
    auto picture = std::make_unique<Picture>();
    picture->imageWidth = picture->width = width;
    picture->imageHeight = picture->height = height;
    picture->pixels.assign(static_cast<size_t>(width) * height, argb);
    picture->from = from;
    picture->to = to;
    Picture& added = *picture;
    sheet().AddPicture(std::move(picture));
    return added;
  }

  TestHost host;
  platform::Window window;
  GridView grid;
};

}  // namespace tablyx::testing
