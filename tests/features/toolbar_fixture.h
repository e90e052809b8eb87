/*
 * Shared fixture for toolbar tests. It wraps a main window with helpers that activate it, address
 * and select cells on the active sheet, and click or hover controls, processing pending events
 * after each. The constructor gives the font-name, font-size and border picker popups a clock that
 * returns the fixture's now.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "model/cell.h"
#include "model/range.h"
#include "platform/application.h"
#include "platform/testing/simulate.h"

namespace tablyx {

// A main window off screen with a fixed clock for the pickers, so that no
// second boundary falls between a popup's close and the next click.
class ToolbarTest : public testing::Test {
 protected:
  // Runs after now and main are built, since now is declared first. The lambdas capture this and
  // read now on each call, so a test moves the clock by assigning it.
  ToolbarTest() : main(false) {
    for (PickerPopup* popup : {&main.GetFontNamePicker().GetPopup(), &main.GetFontSizePicker().GetPopup(),
                               &main.GetBorderPicker().GetPopup()})
      popup->clock = [this] { return now; };
  }

  void Activate() {
    ASSERT_TRUE(platform::simulate::ActivateWindow(main.GetWindowId()));
    platform::Application::ProcessEvents();
  }
  Sheet& ActiveSheet() { return main.GetActiveSheet(); }
  Cell& At(int32_t column, int32_t row) { return ActiveSheet().GetRow(row).GetCell(column); }
  void Select(int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow) {
    ActiveSheet().SetSelection(
        std::make_unique<CellRange>(ActiveSheet(), firstColumn, firstRow, lastColumn, lastRow));
  }
  void Click(platform::Control& control, int x, int y) {
    platform::simulate::MousePress(control, platform::MouseButton::Left, x, y);
    platform::simulate::MouseRelease(control, platform::MouseButton::Left, x, y);
    // Processing events here lets a click's queued effects finish before the test checks them.
    platform::Application::ProcessEvents();
  }
  void Hover(platform::Control& control, int x, int y) {
    platform::simulate::MouseMove(control, x, y);
    platform::Application::ProcessEvents();
  }
  MainWindow::Controls& Controls() { return main.GetControls(); }

  double now = 1000.5;
  MainWindow main;
};

}  // namespace tablyx
