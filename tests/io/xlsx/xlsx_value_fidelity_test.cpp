// Values travel between Tablyx and other programs as what they are: texts
// that begin with a number stay those texts, dates stay dates.
#include <gtest/gtest.h>

#include "formula/value.h"
#include "io/xlsx/read/styles.h"
#include "tests/io/xlsx/xlsx_round_trip.h"

namespace tablyx {
namespace {

using testing::CellAt;
using testing::EntryData;
using testing::LoadOneSheet;
using testing::RoundTrip;
using testing::SaveEntries;
using testing::ShownAt;

// Each text goes into column A from row 1 down, is saved and loaded, and must come back with the
// same kind and number; the text itself may differ only where a comma became a dot.
TEST(XlsxValueFidelity, TextsThatBeginWithANumberComeBackAsTyped) {
  // The first six and "3 Äpfel" are expected as shared strings and the last four as numbers, as
  // the raw XML checks at the end show.
  const std::vector<std::string> typed = {"+49 351 1234", "01067", "3 Äpfel", "5%", "2016-02-01", "1e5",
                                          "1.000", "12,50", "-0,5", "7"};
  Workbook workbook("Unbenannt");
  Sheet& sheet = workbook.GetActiveSheet();
  // Rows start at 1, so row i + 1 holds typed[i].
  for (size_t i = 0; i < typed.size(); ++i) CellAt(sheet, 0, static_cast<int32_t>(i + 1)).SetContent(typed[i]);

  // RoundTrip yields a separate workbook, empty on failure, so the original sheet stays untouched
  // and both can be read side by side.
  auto loaded = RoundTrip(workbook);
  ASSERT_TRUE(loaded);
  for (size_t i = 0; i < typed.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i + 1);
    const Value& before = *CellAt(sheet, 0, row).GetValue();
    const Value& after = *CellAt(loaded->GetSheet(0), 0, row).GetValue();
    // For example, "12,50" must load as "12.50" and "-0,5" as "-0.5", while texts without a comma
    // stay byte for byte.
    std::string filed = typed[i];  // files carry "." and the grid shows it as ","
    for (char& c : filed)
      if (c == ',') c = '.';
    EXPECT_EQ(after.GetText(), filed);
    // Comparing against the value before saving keeps texts as texts and numbers with their exact
    // number, whatever kind each first got.
    EXPECT_EQ(after.GetKind(), before.GetKind()) << typed[i];
    EXPECT_EQ(after.GetNumber(), before.GetNumber()) << typed[i];
  }

  // Other programs get a text where the number would show something else,
  // and a number where it shows the same.
  TempDir dir;
  // The parts are read as raw XML: texts must appear as <t> elements in the shared strings and
  // numbers as <v> elements in the sheet.
  const std::string xml = EntryData(SaveEntries(workbook, dir), "xl/worksheets/sheet1.xml");
  const std::string strings = EntryData(SaveEntries(workbook, dir), "xl/sharedStrings.xml");
  for (const char* text : {"+49 351 1234", "01067", "5%", "2016-02-01", "1e5", "3 Äpfel"})
    EXPECT_NE(strings.find(std::string("<t>") + text + "</t>"), std::string::npos) << text;
  // The written number follows what was typed: "1.000" keeps its three decimals and "12,50" its
  // trailing zero, only with a dot.
  for (const char* number : {"<v>12.50</v>", "<v>-0.5</v>", "<v>7</v>", "<v>1.000</v>"})
    EXPECT_NE(xml.find(number), std::string::npos) << number;
}

// A1 holds a date typed day first, A2 a date computed from it, A3 an impossible day and A4 the
// difference of the two dates.
TEST(XlsxValueFidelity, DatesTravelAsSerialNumbersWithADateFormat) {
  Workbook workbook("Unbenannt");
  Sheet& sheet = workbook.GetActiveSheet();
  CellAt(sheet, 0, 1).SetContent("1.2.2016");
  CellAt(sheet, 0, 2).SetContent("=A1+28");
  CellAt(sheet, 0, 3).SetContent("31.2.2016");  // no such day: travels as its text
  CellAt(sheet, 0, 4).SetContent("=A2-A1");     // a duration shows what it is
  TempDir dir;
  auto entries = SaveEntries(workbook, dir);
  const std::string xml = EntryData(entries, "xl/worksheets/sheet1.xml");
  // 42401 is the serial written for 1.2.2016, and 42429 is 28 days later, the result of =A1+28.
  EXPECT_NE(xml.find("<v>42401</v>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<v>42429</v>"), std::string::npos) << xml;
  // The style part must carry the date format, so the serials show as dates elsewhere too.
  EXPECT_NE(EntryData(entries, "xl/styles.xml").find("formatCode=\"DD.MM.YYYY\""), std::string::npos);

  auto loaded = RoundTrip(workbook);
  ASSERT_TRUE(loaded);
  Sheet& back = loaded->GetSheet(0);
  // Each of the four rows keeps both its shown text and its kind through saving and loading.
  for (int32_t row = 1; row <= 4; ++row) {
    EXPECT_EQ(ShownAt(back, 0, row), ShownAt(sheet, 0, row)) << row;
    EXPECT_EQ(CellAt(back, 0, row).GetValue()->GetKind(), CellAt(sheet, 0, row).GetValue()->GetKind()) << row;
  }
  // 2016 is a leap year, so 1 February plus 28 days is 29 February.
  EXPECT_EQ(ShownAt(back, 0, 2), "29.02.2016");
  EXPECT_EQ(ShownAt(back, 0, 4), "28 Tage");
}

// A1 to G1 hold 42401 under styles 0 to 6 and H1 holds 60 under style 1; the expected texts show
// which formats turn a number into a date.
TEST(XlsxValueFidelity, NumbersUnderADateFormatAreReadAsDates) {
  // The xf entries are listed in style order: style 1 uses built-in format 14, styles 2 to 5 use
  // the custom formats 164 to 167, and style 6 uses built-in format 20.
  const std::string styles =
      "<styleSheet><numFmts count=\"4\"><numFmt numFmtId=\"164\" formatCode=\"DD.MM.YYYY\"/>"
      "<numFmt numFmtId=\"165\" formatCode=\"[$-407]d\\. mmmm yyyy;@\"/>"
      "<numFmt numFmtId=\"166\" formatCode=\"mm:ss\"/><numFmt numFmtId=\"167\" formatCode=\"0.00 &quot;d&quot;\"/>"
      "</numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
      "<xf numFmtId=\"166\"/><xf numFmtId=\"167\"/><xf numFmtId=\"20\"/></cellXfs></styleSheet>";
  std::string data = "<row r=\"1\">";
  // Column letters run from 'A' + 0 to 'A' + 6, each cell using the style with its own index.
  for (int s = 0; s <= 6; ++s)
    data += "<c r=\"" + std::string(1, static_cast<char>('A' + s)) + "1\" s=\"" + std::to_string(s) +
            "\"><v>42401</v></c>";
  data += "<c r=\"H1\" s=\"1\"><v>60</v></c></row>";
  auto workbook = LoadOneSheet(data, "", styles);
  ASSERT_TRUE(workbook);
  Sheet& sheet = workbook->GetSheet(0);
  // Only styles 1, 2 and 3 read as dates; "mm:ss", a quoted "d" and format 20 leave the number as
  // it was, and 60 stays 60 even under style 1.
  const std::vector<std::string> expected = {"42401",      "01.02.2016", "01.02.2016", "01.02.2016",
                                             "42401",      "42401",      "42401",      "60"};
  for (int32_t column = 0; column < 8; ++column)
    EXPECT_EQ(ShownAt(sheet, column, 1), expected[static_cast<size_t>(column)]) << column;
  EXPECT_EQ(CellAt(sheet, 1, 1).GetValue()->GetKind(), ValueKind::Date);
}

TEST(XlsxValueFidelity, WorkbooksCountingDatesFrom1904KeepTheirDays) {
  // Style 1 uses built-in format 14, which reads as a date above.
  const std::string styles = "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
  const std::string sheet = testing::SheetXml(
      "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>40939</v></c>"
      "<c r=\"C1\"><v>40939</v></c></row>");
  // Both "1" and "true" switch the workbook to counting from 1904; "0" keeps the default start.
  for (const char* flag : {"1", "true", "0"}) {
    const std::string workbookPart =
        "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<workbookPr date1904=\"" + std::string(flag) + "\"/>"
        "<sheets><sheet name=\"Tabelle1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    auto workbook = testing::LoadZip(
        testing::BuildZip({{"xl/workbook.xml", workbookPart},
                  {"xl/_rels/workbook.xml.rels",
                   "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                  {"xl/styles.xml", styles},
                  {"xl/worksheets/sheet1.xml", sheet}}));
    ASSERT_TRUE(workbook);
    const Sheet& loaded = workbook->GetSheet(0);
    bool from1904 = std::string(flag) != "0";
    // Serial 0 under a date format is the first day when counting from 1904, but stays the plain
    // number 0 otherwise.
    EXPECT_EQ(ShownAt(loaded, 0, 1), from1904 ? "01.01.1904" : "0") << flag;
    // 40939 counted from 1904 is 1.2.2016, the day the default count gives as 42401: the two
    // starts lie 1462 days apart.
    EXPECT_EQ(ShownAt(loaded, 1, 1), from1904 ? "01.02.2016" : "31.01.2012") << flag;
    EXPECT_EQ(ShownAt(loaded, 2, 1), "40939") << flag;  // a plain number stays a number
  }
}

// Day, month and year parts make a date code even with a locale prefix or quoted text; a time
// part, even next to a date, a lone "mm", a "d" inside quotes and an unclosed quote do not.
TEST(XlsxValueFidelity, DateFormatCodes) {
  for (const char* code : {"DD.MM.YYYY", "d-mmm-yy", "[$-407]d\\. mmmm yyyy;@", "yyyy", "\"Tag\" dd.mm."})
    EXPECT_TRUE(IsDateFormatCode(code)) << code;
  for (const char* code : {"General", "0.00", "mm:ss", "hh:mm", "mm", "dd.mm.yyyy hh:mm", "[h]:mm", "\"d\"0", "\"open"})
    EXPECT_FALSE(IsDateFormatCode(code)) << code;
}

}  // namespace
}  // namespace tablyx
