/*
 * Applies toolbar font and alignment changes to every cell of the selection. FormatSelection
 * records one undo step for the whole selection, walks it with ForEachCellOf (which creates
 * cells), and reports the change once. Each command supplies only the per-cell edit.
 */
#include "commands/format_cells.h"

#include "commands/change_notice.h"
#include "commands/edit_commands.h"
#include "commands/selection_walk.h"
#include "commands/undo.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

// Every format goes to each cell of the selection as one undo step.
template <class F>
void FormatSelection(Sheet& sheet, F&& format) {
  Range& selection = sheet.GetSelection();
  // The undo record is taken from the selection's block before the walk changes any cell.
  UndoCells undo(sheet, BlockOf(selection));
  ForEachCellOf(selection, format);
  NoteUserChange(sheet);
}

}  // namespace

void ToggleFontFlag(Sheet& sheet, int flag) {
  bool decided = false, set = false;
  FormatSelection(sheet, [&](Cell& cell) {
    CellStyle& style = cell.GetStyle();
    if (!decided) {
      // Only the first cell visited decides. If it lacks the flag, `set` becomes true, and every
      // cell gets the flag; cells that already had it keep it.
      set = (style.font->flags & flag) == 0;
      decided = true;
    }
    const int flags = set ? (style.font->flags | flag) : (style.font->flags & ~flag);
    // The font is looked up again by face, size and flags rather than edited in place, so cells
    // never change a shared font.
    style.font = GetFont(style.font->face, style.font->size, flags);
  });
}

void SetVerticalAlignment(Sheet& sheet, int8_t vertical) {
  FormatSelection(sheet, [&](Cell& cell) {
    CellStyle& style = cell.GetStyle();
    style.vertical = vertical;
    // A general alignment becomes explicit: right for a number, left for anything else.
    if (style.horizontal == kGeneral) style.horizontal = cell.GetValue()->IsNumber() ? kRight : kLeft;
  });
}

void SetHorizontalAlignment(Sheet& sheet, int8_t horizontal) {
  FormatSelection(sheet, [&](Cell& cell) { cell.GetStyle().horizontal = horizontal; });
}

void SetFontFace(Sheet& sheet, std::string_view face) {
  FormatSelection(sheet, [&](Cell& cell) {
    CellStyle& style = cell.GetStyle();
    style.font = GetFont(face, style.font->size, style.font->flags);
  });
}

void SetFontSize(Sheet& sheet, int size) {
  FormatSelection(sheet, [&](Cell& cell) {
    CellStyle& style = cell.GetStyle();
    style.font = GetFont(style.font->face, size, style.font->flags);
  });
}

}  // namespace tablyx
