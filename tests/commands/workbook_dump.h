#pragma once

#include <set>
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
// is formatted, with content, value and style; the lines, each once by its
// place; pictures with anchors and sizes; the filter view. Cells that exist
// but show nothing and carry no format are left out, as the grid shows them
// the same.
inline std::string DumpWorkbook(const Workbook& book) {
  std::ostringstream out;
  out << "active " << book.IndexOf(&book.GetActiveSheet()) << "\n";
  for (int i = 0; i < book.GetSheetCount(); ++i) {
    const Sheet& sheet = book.GetSheet(i);
    out << "sheet " << &sheet << " '" << sheet.GetName() << "' colour " << sheet.GetTabColour() << "\n";
    sheet.ForEachColumn([&](const Column& c) {
      if (c.GetWidth() != kDefaultColumnWidth) out << " width " << c.GetIndex() << "=" << c.GetWidth() << "\n";
    });
    std::set<std::string> lines;
    sheet.ForEachRow([&](const Row& row) {
      if (row.GetHeight() != kDefaultRowHeight) out << " height " << row.GetIndex() << "=" << row.GetHeight() << "\n";
      row.ForEachCell([&](const Cell& cell) {
        const CellStyle& s = cell.GetStyle();
        const int32_t c = cell.GetColumn(), r = cell.GetRow();
        const std::pair<Edge, std::string> places[] = {{Edge::Top, "above " + std::to_string(c) + "," + std::to_string(r)},
                                                       {Edge::Bottom, "above " + std::to_string(c) + "," + std::to_string(r + 1)},
                                                       {Edge::Left, "left of " + std::to_string(c) + "," + std::to_string(r)},
                                                       {Edge::Right, "left of " + std::to_string(c + 1) + "," + std::to_string(r)}};
        for (const auto& [edge, place] : places) {
          BorderLine b = cell.FindBorder(edge);
          if (b != BorderLine{}) lines.insert(place + " " + std::to_string(b.lineStyle) + "/" + std::to_string(b.colour));
        }
        const bool plain = cell.GetContentText().empty() && cell.GetDisplayText().empty() && s.font == DefaultFont() &&
                           s.fill == 0xffffff && s.textColour == 0 && s.vertical == kMiddle && s.horizontal == kGeneral;
        if (plain) return;
        out << " " << cell.GetAddress() << " [" << cell.GetContentText() << "] -> [" << cell.GetDisplayText()
            << "] font " << s.font->face << "/" << s.font->size << "/" << s.font->flags << " fill " << s.fill
            << " text " << s.textColour << " align " << int(s.vertical) << int(s.horizontal) << "\n";
      });
    });
    for (const std::string& line : lines) out << " line " << line << "\n";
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
