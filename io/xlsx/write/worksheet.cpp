#include "io/xlsx/write/worksheet.h"

#include <cmath>

#include "formula/value.h"
#include "io/xlsx/container/xml_writer.h"
#include "io/xlsx/write/drawing.h"
#include "io/xlsx/write/shared_strings.h"
#include "io/xlsx/write/styles.h"
#include "model/cell.h"
#include "model/column_letters.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

constexpr std::string_view kWorksheetHead =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:mx=\"http://schemas.microsoft.com/office/mac/excel/2008/main\" "
    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
    "xmlns:mv=\"urn:schemas-microsoft-com:mac:vml\" "
    "xmlns:x14=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\" "
    "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\" "
    "xmlns:xm=\"http://schemas.microsoft.com/office/excel/2006/main\">\r\n";

constexpr std::string_view kSheetFormat =
    "  <sheetFormatPr defaultRowHeight=\"13.50\" defaultColWidth=\"14\" customHeight=\"1\"/>\r\n";

// A plain decimal number as every reader takes it: -?d+(.d*)?([eE][+-]?d+)?
bool IsPlainNumber(std::string_view t) {
  size_t i = 0, n = t.size();
  if (i < n && t[i] == '-') ++i;
  size_t digits = i;
  while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
  if (i == digits) return false;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
  }
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exponent = i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == exponent) return false;
  }
  return i == n;
}

void AppendHexByte(std::string& out, unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out.push_back(kDigits[(value >> 4) & 15]);
  out.push_back(kDigits[value & 15]);
}

// Pixels to points with two decimals, in whole numbers: h × 0.75 = h × 75 / 100.
void AppendHeightPoints(std::string& out, int pixels) {
  int64_t hundredths = int64_t{pixels} * 75;
  if (hundredths < 0) {
    out.push_back('-');
    hundredths = -hundredths;
  }
  AppendDecimal(out, hundredths / 100);
  out.push_back('.');
  out.push_back(static_cast<char>('0' + hundredths % 100 / 10));
  out.push_back(static_cast<char>('0' + hundredths % 10));
}

// A formula that did not parse is kept as the text the user typed; its error
// text alone would lose it. Loading gives that text back as the content.
std::string_view SavedText(const Cell& cell, const Value& value, std::string_view display, std::string& scratch) {
  if (value.GetKind() != ValueKind::Error || display != kSyntaxError || cell.HasFormula()) return display;
  scratch = cell.GetContentText();
  return !scratch.empty() && scratch.front() == '=' ? std::string_view(scratch) : display;
}

}  // namespace

void AppendNumberText(std::string& out, std::string_view valueText, double number) {
  size_t start = out.size();
  out.append(valueText);
  for (size_t i = start; i < out.size(); ++i)
    if (out[i] == ',') out[i] = '.';
  // A text with thousands separators, blanks or a "+" is not read as a number
  // by other programs; the number itself is.
  if (!IsPlainNumber(std::string_view(out).substr(start))) {
    out.resize(start);
    out.append(NumberText(number));
  }
}

void WriteWorksheet(const Sheet& sheet, SharedStringTable& strings, StyleTable& styles, const DrawingParts* drawing,
                    std::string& out, const std::function<void(std::string&)>& flush) {
  constexpr size_t kPortion = size_t{1} << 18;
  out.append(kXmlDeclaration);
  out.append(kWorksheetHead);
  const Colour tab = sheet.GetTabColour();
  out.append("  <sheetPr>\r\n    <tabColor rgb=\"FF");
  AppendHexByte(out, tab & 0xff);
  AppendHexByte(out, (tab >> 8) & 0xff);
  AppendHexByte(out, (tab >> 16) & 0xff);
  out.append("\"/>\r\n  </sheetPr>\r\n");
  out.append(kSheetFormat);

  const size_t sheetDataAt = out.size();
  out.append("  <sheetData>\r\n");
  bool anyRow = false;
  const int32_t lastRow = sheet.GetLastRow();
  std::string scratch;
  sheet.ForEachRow([&](const Row& row) {
    const int32_t r = row.GetIndex();
    if (r < 1 || r > lastRow) return;  // row 0 and above are never shown, so never saved
    out.append("    <row");
    if (row.GetHeight() != kDefaultRowHeight) {
      out.append(" customHeight=\"1\" ht=\"");
      AppendHeightPoints(out, row.GetHeight());
      out.push_back('"');
    }
    out.append(" r=\"");
    AppendDecimal(out, r);
    out.push_back('"');
    const size_t rowTagEnd = out.size();
    out.append(">\r\n");
    bool anyCell = false;
    row.ForEachCell([&](const Cell& cell) {
      const int32_t column = cell.GetColumn();
      if (column < 0 || column > row.GetLastColumn()) return;
      anyCell = true;
      const int top = cell.FindBorder(Edge::Top).lineStyle;
      const int bottom = cell.FindBorder(Edge::Bottom).lineStyle;
      const int left = cell.FindBorder(Edge::Left).lineStyle;
      const int right = cell.FindBorder(Edge::Right).lineStyle;
      const int format = styles.AddStyle(cell.GetStyle(), top, bottom, left, right);

      out.append("      <c r=\"");
      AppendColumnLetters(out, column);
      AppendDecimal(out, r);
      out.append("\" s=\"");
      AppendDecimal(out, format);
      out.push_back('"');

      const std::string_view display = cell.GetDisplayText();
      const bool formula = cell.HasFormula();
      if (display.empty() && !formula) {
        out.append("/>\r\n");
        return;
      }
      const Value& value = *cell.GetValue();
      const bool number = value.IsNumber() && std::isfinite(value.GetNumber());
      if (!display.empty()) out.append(number ? " t=\"n\"" : " t=\"s\"");
      out.append(">\r\n");
      if (formula) {
        // A formula is kept even when its value is empty, so no formula is lost on save.
        std::string text = cell.GetStorageFormula();
        std::string_view body = text;
        if (!body.empty() && body.front() == '=') body.remove_prefix(1);
        out.append("        <f");
        if (body.empty()) {
          out.append("/>\r\n");
        } else {
          out.push_back('>');
          AppendXmlText(out, body);
          out.append("</f>\r\n");
        }
      }
      if (!display.empty()) {
        out.append("        <v>");
        if (number)
          AppendNumberText(out, display, value.GetNumber());
        else
          AppendDecimal(out, strings.AddSharedString(SavedText(cell, value, display, scratch)));
        out.append("</v>\r\n");
      }
      out.append("      </c>\r\n");
    });
    if (anyCell) {
      out.append("    </row>\r\n");
    } else {
      out.resize(rowTagEnd);
      out.append("/>\r\n");
    }
    anyRow = true;
    if (flush && out.size() >= kPortion) {
      flush(out);
      out.clear();
    }
  });
  if (!anyRow) {
    out.resize(sheetDataAt);
    out.append("  <sheetData/>\r\n");
  } else {
    out.append("  </sheetData>\r\n");
  }
  if (drawing) {
    out.append("  <drawing r:id=\"rId");
    AppendDecimal(out, drawing->relationshipId);
    out.append("\"/>\r\n");
  }
  out.append("</worksheet>\r\n");
}

std::string WriteWorksheet(const Sheet& sheet, SharedStringTable& strings, StyleTable& styles,
                           const DrawingParts* drawing) {
  std::string out;
  WriteWorksheet(sheet, strings, styles, drawing, out);
  return out;
}

}  // namespace tablyx
