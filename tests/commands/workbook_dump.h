#pragma once

#include <sstream>
#include <string>

#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {

// Everything a user can see of a workbook, as text: sheets in tab order with
// name, colour and the active one; sizes; every cell that holds something or
// is formatted, with content, value, style and its four lines; pictures with
// anchors and sizes; the filter view. Cells that exist but show nothing and
// carry no format are left out, as the grid shows them the same.
inline std::string DumpWorkbook(const Workbook& book) {
  std::ostringstream out;
  out << "active " << book.IndexOf(&book.GetActiveSheet()) << "\n";
  for (int i = 0; i < book.GetSheetCount(); ++i) {
    const Sheet& sheet = book.GetSheet(i);
    out << "sheet " << &sheet << " '" << sheet.GetName() << "' colour " << sheet.GetTabColour() << "\n";
    sheet.ForEachColumn([&](const Column& c) {
      if (c.GetWidth() != kDefaultColumnWidth) out << " width " << c.GetIndex() << "=" << c.GetWidth() << "\n";
    });
    sheet.ForEachRow([&](const Row& row) {
      if (row.GetHeight() != kDefaultRowHeight) out << " height " << row.GetIndex() << "=" << row.GetHeight() << "\n";
      row.ForEachCell([&](const Cell& cell) {
        const CellStyle& s = cell.GetStyle();
        std::ostringstream line;
        line << " " << cell.GetAddress() << " [" << cell.GetContentText() << "] -> [" << cell.GetDisplayText()
             << "] font " << s.font->face << "/" << s.font->size << "/" << s.font->flags << " fill " << s.fill
             << " text " << s.textColour << " align " << int(s.vertical) << int(s.horizontal) << " lines";
        bool lined = false;
        for (Edge e : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) {
          BorderLine b = cell.FindBorder(e);
          lined = lined || b != BorderLine{};
          line << " " << b.lineStyle << "/" << b.colour;
        }
        const bool plain = cell.GetContentText().empty() && cell.GetDisplayText().empty() && !lined &&
                           s.font == DefaultFont() && s.fill == 0xffffff && s.textColour == 0 &&
                           s.vertical == kMiddle && s.horizontal == kGeneral;
        if (!plain) out << line.str() << "\n";
      });
    });
    for (const auto& p : sheet.GetPictures())
      out << " picture " << p.get() << " " << p->from.cell->GetAddress() << "+" << p->from.dx << "," << p->from.dy
          << " " << p->to.cell->GetAddress() << "+" << p->to.dx << "," << p->to.dy << " " << p->width << "x"
          << p->height << "\n";
    if (const AutoFilter* f = sheet.GetAutoFilter()) {
      out << " filter " << f->GetFirstColumn() << "," << f->GetHeaderRow() << ":" << f->GetLastColumn() << ","
          << f->GetLastRow() << " rows";
      for (const RowEntry& e : f->GetRowEntries()) out << " " << e.storedRow << (e.hidden ? "h" : "");
      out << "\n";
    }
  }
  return out.str();
}

}  // namespace tablyx
