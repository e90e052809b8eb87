#include "features/clipboard.h"

#include <memory>
#include <string>

#include "app/main_window.h"
#include "commands/clipboard_copy.h"
#include "commands/edit_commands.h"
#include "commands/paste_block.h"
#include "commands/paste_text.h"
#include "model/cell.h"
#include "model/range.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {

void CopySelection(MainWindow& window) {
  Sheet& sheet = window.GetActiveSheet();
  const Block block = Ordered(BlockOf(sheet.GetSelection()));
  const std::string text = CopyText(sheet, block);
  window.copySource =
      std::make_unique<CellRange>(sheet, block.firstColumn, block.firstRow, block.lastColumn, block.lastRow);
  // Set before the write: its change notice arrives while the write runs.
  window.ownClipboardChange = true;
  if (!window.GetClipboard().SetText(text)) {
    window.copySource.reset();
    window.ownClipboardChange = false;
  }
  window.GetGrid().Present();
}

Sheet* CopiedSheet(const Workbook& workbook, const Range& copySource) {
  const auto* block = dynamic_cast<const CellRange*>(&copySource);
  if (!block) return nullptr;
  for (int i = 0; i < workbook.GetSheetCount(); ++i)
    if (&workbook.GetSheet(i) == &block->GetSheet()) return &workbook.GetSheet(i);
  return nullptr;
}

void PasteAtActiveCell(MainWindow& window) {
  Sheet& sheet = window.GetActiveSheet();
  Cell* origin = sheet.GetActiveCell();
  if (!sheet.IsEditing() && window.GetGrid().GetCanvas().HasFocus() && origin) {
    Sheet* source = window.copySource ? CopiedSheet(window.GetWorkbook(), *window.copySource) : nullptr;
    if (source) {
      PasteBlock(*source, BlockOf(*window.copySource), sheet, origin->GetColumn(), origin->GetRow());
    } else {
      window.ForgetCopySource();
      PasteText(sheet, origin->GetColumn(), origin->GetRow(), window.GetClipboard().Text());
    }
    // The active cell may have changed under the formula bar.
    window.ShowInFormulaBar(origin->GetContentText());
  }
  window.GetGrid().PaintCells();
}

}  // namespace tablyx
