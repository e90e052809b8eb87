#include "commands/format_cells.h"

#include "commands/selection_walk.h"
#include "model/sheet.h"

namespace tablyx {

void ToggleFontFlag(Sheet& sheet, int flag) {
  bool decided = false, set = false;
  ForEachCellOf(sheet.GetSelection(), [&](Cell& cell) {
    CellStyle& style = cell.GetStyle();
    if (!decided) {
      set = (style.font->flags & flag) == 0;
      decided = true;
    }
    const int flags = set ? (style.font->flags | flag) : (style.font->flags & ~flag);
    style.font = GetFont(style.font->face, style.font->size, flags);
  });
}

void SetVerticalAlignment(Sheet& sheet, int8_t vertical) {
  ForEachCellOf(sheet.GetSelection(), [&](Cell& cell) {
    CellStyle& style = cell.GetStyle();
    style.vertical = vertical;
    if (style.horizontal == kGeneral) style.horizontal = cell.GetValue()->IsNumber() ? kRight : kLeft;
  });
}

void SetHorizontalAlignment(Sheet& sheet, int8_t horizontal) {
  ForEachCellOf(sheet.GetSelection(), [&](Cell& cell) { cell.GetStyle().horizontal = horizontal; });
}

void SetFontFace(Sheet& sheet, std::string_view face) {
  ForEachCellOf(sheet.GetSelection(), [&](Cell& cell) {
    CellStyle& style = cell.GetStyle();
    style.font = GetFont(face, style.font->size, style.font->flags);
  });
}

void SetFontSize(Sheet& sheet, int size) {
  ForEachCellOf(sheet.GetSelection(), [&](Cell& cell) {
    CellStyle& style = cell.GetStyle();
    style.font = GetFont(style.font->face, size, style.font->flags);
  });
}

}  // namespace tablyx
