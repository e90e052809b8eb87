#include "commands/change_notice.h"

#include <gtest/gtest.h>

#include <functional>

#include "commands/edit_commands.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {
namespace {

class ChangeCounter : public ModelObserver {
 public:
  void WorkbookChanged() override { ++changes; }
  int changes = 0;
};

// Each command that changes the sheet tells its window once; filling cells
// directly, as the readers do, and a clear that finds nothing tell nothing.
TEST(ChangeNotice, EveryChangingCommandTellsTheWindowOnce) {
  struct Case {
    const char* what;
    std::function<void(Sheet&)> run;
    int changes;
  };
  const Case cases[] = {
      {"typed content", [](Sheet& s) { SetCellContent(s.GetRow(1).GetCell(0), "1"); }, 1},
      {"clear", [](Sheet& s) { ClearCells(s, {0, 1, 0, 3}); }, 1},
      {"clear of nothing", [](Sheet& s) { ClearCells(s, {5, 5, 6, 6}); }, 0},
      {"row height", [](Sheet& s) { SetRowHeight(s, 2, 30); }, 1},
      {"column width", [](Sheet& s) { SetColumnWidth(s, 1, 0); }, 1},
      {"reader fill", [](Sheet& s) { s.GetRow(4).GetCell(0).SetContent("x"); }, 0},
  };
  for (const Case& c : cases) {
    ChangeCounter window;
    Workbook workbook("Unbenannt", &window);
    Sheet& sheet = workbook.GetActiveSheet();
    sheet.GetRow(1).GetCell(0).SetContent("0");
    c.run(sheet);
    EXPECT_EQ(window.changes, c.changes) << c.what;
  }
}

}  // namespace
}  // namespace tablyx
