/*
 * Checks how many times commands notify a ModelObserver that the workbook changed. Each case
 * builds a fresh workbook with a counting observer, puts 0 into A1, runs one command on the active
 * sheet and compares the count.
 */
#include "commands/change_notice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "commands/cell_borders.h"
#include "commands/edit_commands.h"
#include "commands/filter_commands.h"
#include "commands/format_cells.h"
#include "commands/paste_block.h"
#include "commands/paste_text.h"
#include "commands/sheet_commands.h"
#include "model/auto_filter.h"
#include "model/range.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {
namespace {

class ChangeCounter : public ModelObserver {
 public:
  // Counts WorkbookChanged calls only; other observer notifications are not counted.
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
  // A count of 0 belongs to commands that find nothing to change or refuse: clearing empty cells,
  // a paste of a lone line break, an empty or unchanged name, the same tab colour, deleting the
  // only sheet. Direct SetContent also gives 0.
  const Case cases[] = {
      {"typed content", [](Sheet& s) { SetCellContent(s.GetRow(1).GetCell(0), "1"); }, 1},
      {"clear", [](Sheet& s) { ClearCells(s, {0, 1, 0, 3}); }, 1},
      {"clear of nothing", [](Sheet& s) { ClearCells(s, {5, 5, 6, 6}); }, 0},
      {"row height", [](Sheet& s) { SetRowHeight(s, 2, 30); }, 1},
      {"column width", [](Sheet& s) { SetColumnWidth(s, 1, 0); }, 1},
      {"reader fill", [](Sheet& s) { s.GetRow(4).GetCell(0).SetContent("x"); }, 0},
      {"block paste", [](Sheet& s) { PasteBlock(s, {0, 1, 0, 1}, s, 2, 2); }, 1},
      {"text paste", [](Sheet& s) { PasteText(s, 0, 3, "a\tb\nc"); }, 1},
      {"paste of no text", [](Sheet& s) { PasteText(s, 0, 3, "\n"); }, 0},
      {"font flag", [](Sheet& s) { ToggleFontFlag(s, kItalic); }, 1},
      {"alignment", [](Sheet& s) { SetVerticalAlignment(s, kTop); }, 1},
      {"font size", [](Sheet& s) { SetFontSize(s, 16); }, 1},
      {"border preset",
       [](Sheet& s) {
         CellRange block(s, 0, 1, 1, 2);
         // Preset 4 with style 1 is toggled on zeroed edges without gathering first, then applied
         // to A1:B2.
         BlockEdges edges{};
         ToggleBorderPreset(edges, kBorderPresets[4], 1, 0);
         ApplyBorders(s, block, edges);
       },
       1},
      {"sheet added", [](Sheet& s) { AppendSheet(*s.GetWorkbook()); }, 1},
      {"sheet renamed", [](Sheet& s) { RenameSheet(s, "Daten"); }, 1},
      {"empty name refused", [](Sheet& s) { RenameSheet(s, ""); }, 0},
      {"name kept", [](Sheet& s) { RenameSheet(s, std::string(s.GetName())); }, 0},
      {"same tab colour", [](Sheet& s) { SetSheetTabColour(s, s.GetTabColour()); }, 0},
      {"tab colour", [](Sheet& s) { SetSheetTabColour(s, 0xff0000); }, 1},
      {"last sheet kept", [](Sheet& s) { DeleteSheet(*s.GetWorkbook(), s); }, 0},
      {"filter on", [](Sheet& s) { ToggleAutoFilter(s); }, 1},
      {"filter row typed",
       [](Sheet& s) {
         s.SetAutoFilter(std::make_unique<AutoFilter>(s, CellRange(s, 0, 1, 0, 2)));
         AppendFilterRow(*s.GetAutoFilter(), 0, "neu");
       },
       1},
  };
  for (const Case& c : cases) {
    ChangeCounter window;
    Workbook workbook("Unbenannt", &window);
    Sheet& sheet = workbook.GetActiveSheet();
    // A1 holds 0 before each command, so the clear of A1:A3 has something to remove.
    sheet.GetRow(1).GetCell(0).SetContent("0");
    c.run(sheet);
    EXPECT_EQ(window.changes, c.changes) << c.what;
  }
}

}  // namespace
}  // namespace tablyx
