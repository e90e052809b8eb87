#include "features/clipboard.h"

#include <string>
#include <utility>

#include "commands/clipboard_copy.h"
#include "commands/edit_commands.h"
#include "commands/paste_block.h"
#include "commands/paste_text.h"
#include "grid/grid_host.h"
#include "grid/grid_view.h"
#include "model/cell.h"
#include "model/range.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/canvas.h"
#include "platform/clipboard.h"

namespace tablyx {

CellClipboard::CellClipboard(GridHost& host, GridView& grid, platform::Clipboard& clipboard)
    : host_(host), grid_(grid), clipboard_(clipboard) {}

CellClipboard::~CellClipboard() = default;

void CellClipboard::Remember(std::unique_ptr<Range> source) { source_ = std::move(source); }

void CellClipboard::Copy() {
  Sheet& sheet = host_.GetWorkbook().GetActiveSheet();
  const Block block = Ordered(BlockOf(sheet.GetSelection()));
  const std::string text = CopyText(sheet, block);
  Remember(std::make_unique<CellRange>(sheet, block.firstColumn, block.firstRow, block.lastColumn, block.lastRow));
  // Set before the write: its change notice arrives while the write runs.
  ExpectOwnChange();
  if (!clipboard_.SetText(text)) {
    source_.reset();
    ownChange_ = false;
  }
  grid_.Present();
}

Sheet* CopiedSheet(const Workbook& workbook, const Range& copySource) {
  const auto* block = dynamic_cast<const CellRange*>(&copySource);
  if (!block) return nullptr;
  for (int i = 0; i < workbook.GetSheetCount(); ++i)
    if (&workbook.GetSheet(i) == &block->GetSheet()) return &workbook.GetSheet(i);
  return nullptr;
}

void CellClipboard::Paste() {
  Sheet& sheet = host_.GetWorkbook().GetActiveSheet();
  Cell* origin = sheet.GetActiveCell();
  if (!sheet.IsEditing() && grid_.GetCanvas().HasFocus() && origin) {
    Sheet* source = source_ ? CopiedSheet(host_.GetWorkbook(), *source_) : nullptr;
    if (source) {
      PasteBlock(*source, BlockOf(*source_), sheet, origin->GetColumn(), origin->GetRow());
    } else {
      Forget();
      PasteText(sheet, origin->GetColumn(), origin->GetRow(), clipboard_.Text());
    }
    // The active cell may have changed under the formula bar.
    host_.ShowInFormulaBar(origin->GetContentText());
  }
  grid_.PaintCells();
}

void CellClipboard::Forget(const Sheet* sheet) {
  // A copy source whose sheet cannot be told is dropped too: a marquee is
  // cheaper to lose than a block in a sheet that is gone.
  const auto* block = dynamic_cast<const CellRange*>(source_.get());
  if (!sheet || !block || &block->GetSheet() == sheet) source_.reset();
}

void CellClipboard::ClipboardChanged() {
  if (ownChange_) {
    ownChange_ = false;
  } else {
    source_.reset();
  }
  grid_.Present();
}

}  // namespace tablyx
