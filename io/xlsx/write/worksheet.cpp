#include "io/xlsx/write/worksheet.h"

#include <charconv>
#include <cmath>

#include "formula/date_serial.h"
#include "formula/value.h"
#include "io/xlsx/container/xml_writer.h"
#include "io/xlsx/sheet_units.h"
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

// Whether the text a typed number shows is the text other programs show for
// it, so that it can travel as a number: "-12,5" is; "01067", "+49 351 1234",
// "1e5", "5%" and "3 Äpfel" are not, and travel as the text they are.
bool ShowsItsNumber(std::string_view shown, double number) {
  char buffer[64];
  if (shown.size() > sizeof buffer) return false;
  size_t n = shown.size(), i = 0;
  for (size_t k = 0; k < n; ++k) buffer[k] = shown[k] == ',' ? '.' : shown[k];
  auto digit = [&](size_t k) { return k < n && buffer[k] >= '0' && buffer[k] <= '9'; };
  if (i < n && buffer[i] == '-') ++i;
  const size_t integer = i;
  while (digit(i)) ++i;
  if (i == integer || (i - integer > 1 && buffer[integer] == '0')) return false;
  if (i < n && buffer[i] == '.') {
    const size_t fraction = ++i;
    while (digit(i)) ++i;
    if (i == fraction) return false;
  }
  if (i != n) return false;
  double parsed = 0;
  auto result = std::from_chars(buffer, buffer + n, parsed);
  return result.ec == std::errc() && parsed == number;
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

// The elements of the part, in the order the schema gives them.
// Bytes are appended directly, not through XmlWriter: this runs once per cell, where large saves spend their time.

void WriteSheetProperties(std::string& out, Colour tab) {
  if (tab == kDefaultTabColour) return;  // other programs would paint the plain tab white
  out.append("  <sheetPr>\r\n    <tabColor rgb=\"FF");
  AppendHexByte(out, tab & 0xff);
  AppendHexByte(out, (tab >> 8) & 0xff);
  AppendHexByte(out, (tab >> 16) & 0xff);
  out.append("\"/>\r\n  </sheetPr>\r\n");
}

void WriteSheetFormat(std::string& out) {
  out.append("  <sheetFormatPr defaultRowHeight=\"13.50\" defaultColWidth=\"14\" customHeight=\"1\"/>\r\n");
}

void WriteColumnRun(std::string& out, int32_t first, int32_t last, int width) {
  out.append("    <col min=\"");
  AppendDecimal(out, first + 1);
  out.append("\" max=\"");
  AppendDecimal(out, last + 1);
  out.append("\" width=\"");
  out.append(NumberText(PixelsToCharacters(width)));
  out.append(width == 0 ? "\" hidden=\"1\" customWidth=\"1\"/>\r\n" : "\" customWidth=\"1\"/>\r\n");
}

// Every column's width in the file's characters, ours and the default ones
// between them: other programs read the sheet's default width in units of
// their own. A width of 0 hides the column, which they are told as well.
void WriteColumns(std::string& out, const Sheet& sheet) {
  out.append("  <cols>\r\n");
  int32_t next = 0;  // the first column not written yet
  sheet.ForEachColumn([&](const Column& column) {
    const int32_t index = column.GetIndex();
    if (column.GetWidth() == kDefaultColumnWidth || index < next || index > kLastFileColumn) return;
    if (index > next) WriteColumnRun(out, next, index - 1, kDefaultColumnWidth);
    WriteColumnRun(out, index, index, column.GetWidth());
    next = index + 1;
  });
  if (next <= kLastFileColumn) WriteColumnRun(out, next, kLastFileColumn, kDefaultColumnWidth);
  out.append("  </cols>\r\n");
}

// The rows and cells of sheetData, with what they add to the shared strings
// and the style table.
class SheetDataWriter {
 public:
  SheetDataWriter(std::string& out, SharedStringTable& strings, StyleTable& styles)
      : out_(out), strings_(strings), styles_(styles) {}

  void WriteRow(const Row& row) {
    const int32_t r = row.GetIndex();
    out_.append("    <row");
    if (row.GetHeight() != kDefaultRowHeight) {
      out_.append(" customHeight=\"1\" ht=\"");
      AppendHeightPoints(out_, row.GetHeight());
      out_.push_back('"');
      // Other programs hide a row only when told so; a height of 0 alone
      // they take as "use the default".
      if (row.GetHeight() == 0) out_.append(" hidden=\"1\"");
    }
    out_.append(" r=\"");
    AppendDecimal(out_, r);
    out_.push_back('"');
    const size_t rowTagEnd = out_.size();
    out_.append(">\r\n");
    bool anyCell = false;
    row.ForEachCell([&](const Cell& cell) {
      const int32_t column = cell.GetColumn();
      if (column < 0 || column > row.GetLastColumn()) return;
      anyCell = true;
      WriteCell(cell, column, r);
    });
    if (anyCell) {
      out_.append("    </row>\r\n");
    } else {
      out_.resize(rowTagEnd);
      out_.append("/>\r\n");
    }
  }

 private:
  void WriteCell(const Cell& cell, int32_t column, int32_t r) {
    const int top = cell.FindBorder(Edge::Top).lineStyle;
    const int bottom = cell.FindBorder(Edge::Bottom).lineStyle;
    const int left = cell.FindBorder(Edge::Left).lineStyle;
    const int right = cell.FindBorder(Edge::Right).lineStyle;
    const bool unread = cell.HasUnreadFormula();
    const std::string_view display = unread ? std::string_view() : cell.GetDisplayText();
    const Value& value = *cell.GetValue();
    // A date goes as its serial number under a date format, which other
    // programs compute with; one that has no serial (31.02.2016) as its text.
    int64_t serial = 0;
    const bool date = !display.empty() && value.GetKind() == ValueKind::Date && DateToSerial(value.GetDate(), serial);
    const int format = styles_.AddStyle(cell.GetStyle(), top, bottom, left, right, date);

    out_.append("      <c r=\"");
    AppendColumnLetters(out_, column);
    AppendDecimal(out_, r);
    out_.append("\" s=\"");
    AppendDecimal(out_, format);
    out_.push_back('"');

    if (unread) {
      // Written back as the file had it, with no value: only a program that
      // reads the formula can tell what it gives.
      out_.append(">\r\n");
      WriteFormula(cell);
      out_.append("      </c>\r\n");
      return;
    }
    const bool formula = cell.HasFormula();
    if (display.empty() && !formula) {
      out_.append("/>\r\n");
      return;
    }
    const bool number = date || (value.IsNumber() && std::isfinite(value.GetNumber()) &&
                                  (formula || ShowsItsNumber(display, value.GetNumber())));
    if (!display.empty()) out_.append(number ? " t=\"n\"" : " t=\"s\"");
    out_.append(">\r\n");
    // A formula is kept even when its value is empty, so no formula is lost on save.
    if (formula) WriteFormula(cell);
    if (date) {
      out_.append("        <v>");
      AppendDecimal(out_, serial);
      out_.append("</v>\r\n");
    } else if (!display.empty()) {
      WriteValue(cell, value, display, number);
    }
    out_.append("      </c>\r\n");
  }

  void WriteFormula(const Cell& cell) {
    std::string text = cell.GetStorageFormula();
    std::string_view body = text;
    if (!body.empty() && body.front() == '=') body.remove_prefix(1);
    out_.append("        <f");
    if (body.empty()) {
      out_.append("/>\r\n");
    } else {
      out_.push_back('>');
      AppendXmlText(out_, body);
      out_.append("</f>\r\n");
    }
  }

  void WriteValue(const Cell& cell, const Value& value, std::string_view display, bool number) {
    out_.append("        <v>");
    if (number)
      AppendNumberText(out_, display, value.GetNumber());
    else
      AppendDecimal(out_, strings_.AddSharedString(SavedText(cell, value, display, scratch_)));
    out_.append("</v>\r\n");
  }

  std::string& out_;
  SharedStringTable& strings_;
  StyleTable& styles_;
  std::string scratch_;
};

void WriteDrawingReference(std::string& out, int relationshipId) {
  out.append("  <drawing r:id=\"rId");
  AppendDecimal(out, relationshipId);
  out.append("\"/>\r\n");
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
  WriteSheetProperties(out, sheet.GetTabColour());
  WriteSheetFormat(out);
  WriteColumns(out, sheet);

  const size_t sheetDataAt = out.size();
  out.append("  <sheetData>\r\n");
  bool anyRow = false;
  const int32_t lastRow = sheet.GetLastRow();
  SheetDataWriter rows(out, strings, styles);
  sheet.ForEachRow([&](const Row& row) {
    if (row.GetIndex() < 1 || row.GetIndex() > lastRow) return;  // row 0 and above are never shown, so never saved
    rows.WriteRow(row);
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
  if (drawing) WriteDrawingReference(out, drawing->relationshipId);
  out.append("</worksheet>\r\n");
}

std::string WriteWorksheet(const Sheet& sheet, SharedStringTable& strings, StyleTable& styles,
                           const DrawingParts* drawing) {
  std::string out;
  WriteWorksheet(sheet, strings, styles, drawing, out);
  return out;
}

}  // namespace tablyx
