/*
 * Tests how LoadXlsx and LoadXlsxFromMemory turn a zip package into a Workbook: the sheet order
 * and names taken from the workbook part and its relationships, every kind of cell value, cell and
 * row positions, row heights, formulas, shared formulas and styles. It also tests that damaged,
 * cut, encrypted or foreign input is refused with the message it should give. Packages are built
 * in memory with BuildZip and SheetXml, loaded through Load or LoadSheet, and inspected through At
 * and Shown. Messages are compared either in full or by a telling fragment, and a load from memory
 * names its file „(Speicher)“ in them.
 */
#include "io/xlsx/xlsx_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <new>

#include <sys/stat.h>

#include "io/file_error.h"
#include "io/xlsx/container/xml_stream.h"
#include "model/cell.h"
#include "model/model_observer.h"
#include "model/row.h"
#include "model/sheet.h"
#include "tests/io/temp_dir.h"
#include "tests/io/xlsx/zip_builder.h"

namespace tablyx {
namespace {

using testing::BuildZip;
using testing::SheetXml;

// Lists "Zwei" first with rId7 and "Zehn" second with rId3, so the list order and the relationship
// ids run against each other.
const std::string kWorkbook =
    "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"Zwei\" sheetId=\"1\" r:id=\"rId7\"/><sheet name=\"Zehn\" sheetId=\"2\" r:id=\"rId3\"/>"
    "</sheets></workbook>";
// rId3 uses an absolute target from the package root, while rId7 is relative to the xl folder.
// Both forms must resolve to a sheet part.
const std::string kRelationships =
    "<Relationships><Relationship Id=\"rId3\" Target=\"/xl/worksheets/sheet10.xml\"/>"
    "<Relationship Id=\"rId7\" Target=\"worksheets/sheet2.xml\"/></Relationships>";

// The null observer means no window is told of changes. The error pointer may be null when a test
// does not look at the message.
std::unique_ptr<Workbook> Load(const std::string& zip, std::string* error = nullptr) {
  return LoadXlsxFromMemory(nullptr, zip.data(), zip.size(), error);
}

// One sheet with the given sheetData and optional shared strings and styles.
std::unique_ptr<Workbook> LoadSheet(const std::string& sheetData, const std::string& strings = "",
                                    const std::string& styles = "") {
  // The sheet is always stored as sheet1.xml. The shared strings and styles parts are added only
  // when given, so an empty argument means the part is absent, not that it is empty.
  std::vector<std::pair<std::string, std::string>> entries{{"xl/worksheets/sheet1.xml", SheetXml(sheetData)}};
  if (!strings.empty()) entries.push_back({"xl/sharedStrings.xml", "<sst>" + strings + "</sst>"});
  if (!styles.empty()) entries.push_back({"xl/styles.xml", styles});
  auto workbook = Load(BuildZip(entries));
  // A failed load is reported here but still returned as null to the caller.
  EXPECT_TRUE(workbook);
  return workbook;
}

// Gives null for a cell the load never created.
Cell* At(Sheet& sheet, int32_t column, int32_t row) { return sheet.FindCell(column, row); }

std::string Shown(Sheet& sheet, int32_t column, int32_t row) {
  Cell* cell = At(sheet, column, row);
  return cell ? std::string(cell->GetDisplayText()) : "<none>";
}

// The parts are stored before the workbook part. sheet2.xml must still come before sheet10.xml,
// which a plain string order would reverse.
TEST(LoadXlsxTest, SheetsComeInPartNumberOrderWithTheirNames) {
  // Sheets first and the workbook parts last, as some programs store them.
  auto workbook = Load(BuildZip({{"xl/worksheets/sheet10.xml", SheetXml("<row r=\"1\"><c r=\"A1\"><v>10</v></c></row>")},
                                 {"xl/worksheets/sheet2.xml", SheetXml("<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>")},
                                 {"xl/workbook.xml", kWorkbook},
                                 {"xl/_rels/workbook.xml.rels", kRelationships}}));
  ASSERT_TRUE(workbook);
  ASSERT_EQ(workbook->GetSheetCount(), 2);
  EXPECT_EQ(workbook->GetSheet(0).GetName(), "Zwei");
  EXPECT_EQ(workbook->GetSheet(1).GetName(), "Zehn");  // absolute target
  EXPECT_EQ(Shown(workbook->GetSheet(0), 0, 1), "2");
  EXPECT_EQ(Shown(workbook->GetSheet(1), 0, 1), "10");
  EXPECT_EQ(&workbook->GetActiveSheet(), &workbook->GetSheet(0));
  // A load from memory has no file name, so the workbook gets this default name.
  EXPECT_EQ(workbook->GetName(), "Unbenannt");
}

TEST(LoadXlsxTest, MissingWorkbookPartsLeaveNamesEmpty) {
  // Without a workbook part or its relationships, the sheet is still loaded, but nothing gives it
  // a name.
  auto workbook = Load(BuildZip({{"xl/worksheets/sheet1.xml", SheetXml("")}}));
  ASSERT_TRUE(workbook);
  ASSERT_EQ(workbook->GetSheetCount(), 1);
  EXPECT_EQ(workbook->GetSheet(0).GetName(), "");

  // A workbook part that lists no sheets, in a package with no sheet parts, still yields one sheet
  // with the default name. These loads never end with zero sheets.
  workbook = Load(BuildZip({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}));
  ASSERT_TRUE(workbook);
  ASSERT_EQ(workbook->GetSheetCount(), 1);
  EXPECT_EQ(workbook->GetSheet(0).GetName(), "Tabellenblatt");
}

TEST(LoadXlsxTest, ReportsFilesThatAreNoWorkbook) {
  std::string error;
  // A path that does not exist gives the system's ENOENT message through ReadErrorMessage.
  EXPECT_FALSE(LoadXlsx(nullptr, "/nonexistent/mappe.xlsx", &error));
  EXPECT_EQ(error, ReadErrorMessage("/nonexistent/mappe.xlsx", ENOENT));
  // A directory is refused with EISDIR rather than read.
  EXPECT_FALSE(LoadXlsx(nullptr, ::testing::TempDir(), &error));
  EXPECT_EQ(error, ReadErrorMessage(::testing::TempDir(), EISDIR));

  std::string path = ::testing::TempDir() + "kein_zip.xlsx";
  // A semicolon-separated text file saved with an .xlsx name is not a zip at all.
  std::ofstream(path) << "Name;Wert\n";
  error.clear();
  EXPECT_FALSE(LoadXlsx(nullptr, path, &error));
  EXPECT_EQ(error, "Die Datei „" + path + "“ ist keine Arbeitsmappe.");
  std::remove(path.c_str());

  // Empty bytes, a bare "PK", and a valid zip holding no spreadsheet parts are each taken as
  // foreign files, not as damaged ones.
  for (const std::string& bytes : {std::string(), std::string("PK"), BuildZip({{"word/document.xml", "<w/>"}})}) {
    error.clear();
    EXPECT_FALSE(Load(bytes, &error));
    EXPECT_NE(error.find("keine Arbeitsmappe"), std::string::npos) << error;
  }
  // The start of an archive and nothing more is one cut short.
  EXPECT_FALSE(Load("PK\x03\x04", &error));
  // The error is not cleared here. The earlier messages lack "abgeschnitten", so this check still
  // tells the cases apart.
  EXPECT_NE(error.find("abgeschnitten"), std::string::npos) << error;
}

// Row 1 reads shared strings by index, row 2 holds inline, formula-string and error cells, and row
// 3 holds numbers, booleans, dates and cells without a value.
TEST(LoadXlsxTest, ValuesOfEveryCellType) {
  auto workbook = LoadSheet(
      "<row r=\"1\">"
      "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>9</v></c>"
      "<c r=\"D1\" t=\"s\"><v>2</v></c><c r=\"E1\" t=\"s\"><v>3</v></c></row>"
      "<row r=\"2\">"
      "<c r=\"A2\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> a  b </t></is></c>"
      "<c r=\"B2\" t=\"inlineStr\"><is><r><rPr><b/></rPr><t>fett</t></r><r><t xml:space=\"preserve\"> und </t></r>"
      "<r><t>mehr</t></r><rPh><t>x</t></rPh></is></c>"
      "<c r=\"C2\" t=\"str\"><v>=SUMME(A1)</v></c><c r=\"D2\" t=\"inlineStr\"><is><t>=1+1</t></is></c>"
      "<c r=\"E2\" t=\"e\"><v>#DIV/0!</v></c></row>"
      "<row r=\"3\">"
      "<c r=\"A3\"><v>3.14158999999999999993</v></c><c r=\"B3\" t=\"n\"><v>1.5E+020</v></c>"
      "<c r=\"C3\"><v>2.50</v></c><c r=\"D3\" t=\"b\"><v>1</v></c><c r=\"E3\" t=\"b\"><v>false</v></c>"
      "<c r=\"F3\" t=\"d\"><v>2016-02-01T00:00:00.000Z</v></c><c r=\"G3\" t=\"d\"><v>bald</v></c>"
      "<c r=\"H3\"><v>12abc</v></c><c r=\"I3\" s=\"0\"/><c r=\"J3\"><v></v></c></row>",
      "<si><t>Text</t></si><si><r><t>reich</t></r><r><rPr><i/></rPr><t>er Text</t></r><rPh><t>ph</t></rPh></si>"
      "<si><t>=A1</t></si><si/>");
  // The shared table has four entries (0 to 3). C1 asks for 9 and gets empty text, and entry 3 is
  // an empty si.
  Sheet& sheet = workbook->GetSheet(0);
  struct Case {
    int32_t column, row;
    const char* text;
    ValueKind kind;
  };
  // Rich runs are joined and phonetic rPh text is dropped, so entry 1 reads "reicher Text" with no
  // "ph". Text starting with "=" stays text. Booleans become the numbers 1 and 0, and an ISO date
  // shows as day.month.year. A date that does not parse ("bald") stays text.
  const Case cases[] = {
      {0, 1, "Text", ValueKind::Text},
      {1, 1, "reicher Text", ValueKind::Text},
      {2, 1, "", ValueKind::Text},  // index beyond the table
      {3, 1, "=A1", ValueKind::Text},
      {4, 1, "", ValueKind::Text},
      {0, 2, " a  b ", ValueKind::Text},
      {1, 2, "fett und mehr", ValueKind::Text},
      {2, 2, "=SUMME(A1)", ValueKind::Text},
      {3, 2, "=1+1", ValueKind::Text},
      {4, 2, "#DIV/0!", ValueKind::Text},
      {0, 3, "3.14159", ValueKind::Number},
      {1, 3, "1.5E+20", ValueKind::Number},
      {2, 3, "2.50", ValueKind::Number},
      {3, 3, "1", ValueKind::Number},
      {4, 3, "0", ValueKind::Number},
      {5, 3, "01.02.2016", ValueKind::Date},
      {6, 3, "bald", ValueKind::Text},
      {7, 3, "12abc", ValueKind::Number},
  };
  // None of these cells carry a formula, so the content text must equal the displayed text.
  for (const Case& c : cases) {
    Cell* cell = At(sheet, c.column, c.row);
    ASSERT_TRUE(cell) << c.text;
    EXPECT_EQ(cell->GetDisplayText(), c.text) << c.column << "," << c.row;
    EXPECT_EQ(cell->GetValue()->GetKind(), c.kind) << c.text;
    EXPECT_FALSE(cell->HasFormula()) << c.text;
    EXPECT_EQ(cell->GetContentText(), c.text);
  }
  // The 21-digit value and 3.14159 round to the same double, so the exact comparison holds.
  EXPECT_EQ(At(sheet, 0, 3)->GetValue()->GetNumber(), 3.14159);
  EXPECT_EQ(At(sheet, 1, 3)->GetValue()->GetNumber(), 1.5e20);
  // I3 has a style but no v, and J3 has an empty v. Both are created as empty cells, not skipped.
  ASSERT_TRUE(At(sheet, 8, 3));  // a styled cell without value still exists
  EXPECT_TRUE(At(sheet, 8, 3)->IsEmpty());
  ASSERT_TRUE(At(sheet, 9, 3));
  EXPECT_TRUE(At(sheet, 9, 3)->IsEmpty());
}

// Rows without r follow the previous row, and cells without r follow the previous cell. Lower-case
// references are accepted.
TEST(LoadXlsxTest, PositionsWithoutOrWithOddReferences) {
  auto workbook = LoadSheet(
      "<row><c><v>1</v></c><c><v>2</v></c><c r=\"d1\"><v>3</v></c><c><v>4</v></c></row>"
      "<row r=\"5\"><c r=\"b5\"><v>5</v></c><c r=\"ZZZZZZZZZZZZZ5\"><v>6</v></c><c r=\"5\"><v>7</v></c></row>"
      "<row><c r=\"FXSHRXX6\"><v>8</v></c><c><v>9</v></c></row>"
      "<row r=\"99999999999\"><c r=\"A1\"><v>10</v></c></row>"
      "<row r=\"2147483647\"/><row><c r=\"A1\"><v>11</v></c></row>");
  Sheet& sheet = workbook->GetSheet(0);
  EXPECT_EQ(Shown(sheet, 0, 1), "1");
  EXPECT_EQ(Shown(sheet, 1, 1), "2");
  // "d1" places 3 in column 3, and the next cell without a reference goes to column 4.
  EXPECT_EQ(Shown(sheet, 3, 1), "3");
  EXPECT_EQ(Shown(sheet, 4, 1), "4");
  EXPECT_EQ(Shown(sheet, 1, 5), "5");
  // References that name no column take the next place.
  EXPECT_EQ(Shown(sheet, 2, 5), "6");
  // "5" names a row but no column, so 7 takes the place after 6.
  EXPECT_EQ(Shown(sheet, 3, 5), "7");
  // FXSHRXX is the highest column the sheet allows. The cell after it has no column left and is
  // dropped.
  EXPECT_EQ(Shown(sheet, 2147483647, 6), "8");
  EXPECT_EQ(sheet.FindRow(6)->GetCellCount(), 1u);  // no column after the last one
  // The row number is beyond 32 bits, so the row becomes 7, the one after 6. Its "A1" reference
  // still sets only the column, not the row.
  EXPECT_EQ(Shown(sheet, 0, 7), "10");               // a row number beyond 32 bits: the next row
  // The row after 2147483647 does not exist, so value 11 is dropped. The row itself exists with no
  // cells.
  EXPECT_EQ(sheet.FindRow(2147483647)->GetCellCount(), 0u);
  // Nine cells remain: 1 to 8 and 10, while 9 and 11 have no place.
  EXPECT_EQ(sheet.GetCellCount(), 9u);
}

// Heights are given in points and kept in pixels at four pixels for every three points. Hidden
// rows get height 0 whatever ht says.
TEST(LoadXlsxTest, RowHeightsAndHiddenRows) {
  auto workbook = LoadSheet(
      "<row r=\"1\" ht=\"15\"/><row r=\"2\" ht=\"13.5\" customHeight=\"true\"/><row r=\"3\" ht=\"0\"/>"
      "<row r=\"4\" hidden=\"1\" ht=\"30\"/><row r=\"5\" hidden=\"true\"/><row r=\"6\" hidden=\"false\" ht=\"45\"/>"
      "<row r=\"7\" ht=\"1e308\"/><row r=\"8\" ht=\"-3\"/><row r=\"9\" ht=\"abc\"/><row r=\"10\" ht=\"0.375\"/>"
      "<row r=\"11\" ht=\"1.125\"/>");
  Sheet& sheet = workbook->GetSheet(0);
  // 15 pt gives 20 px, 45 gives 60, and huge values clamp to 100000. Negative or unreadable
  // heights fall back to 18. 0.375 pt is 0.5 px and rounds to 0, while 1.125 pt is 1.5 px and
  // rounds to 2.
  const int heights[] = {20, 18, 0, 0, 0, 60, 100000, 18, 18, 0, 2};  // halves go to even
  for (int row = 1; row <= 11; ++row) EXPECT_EQ(sheet.GetRowHeight(row), heights[row - 1]) << row;
}

// A1 sums rows that come after it and has a cached 0. It must show 6, so formulas are evaluated
// only once every row is in.
TEST(LoadXlsxTest, FormulasAreComputedAfterTheWholeSheet) {
  auto workbook = LoadSheet(
      "<row r=\"1\"><c r=\"A1\"><f>SUM(A2:A4)</f><v>0</v></c><c r=\"B1\"><f>AVG(A2:A4)</f></c>"
      "<c r=\"C1\"><f>NOSUCH(1)</f><v>7</v></c><c r=\"D1\" t=\"str\"><f>A2&amp;\"x\"</f><v>old</v></c>"
      "<c r=\"E1\"><v>5</v><f>A2*2</f></c></row>"
      "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row><row r=\"3\"><c r=\"A3\"><v>2</v></c></row>"
      "<row r=\"4\"><c r=\"A4\"><v>3</v></c></row>");
  Sheet& sheet = workbook->GetSheet(0);
  EXPECT_EQ(Shown(sheet, 0, 1), "6");
  // Formulas are stored with English function names and shown for editing in German. AVG is stored
  // under the name AVERAGE.
  EXPECT_EQ(At(sheet, 0, 1)->GetStorageFormula(), "=SUM(A2:A4)");
  EXPECT_EQ(At(sheet, 0, 1)->GetContentText(), "=SUMME(A2:A4)");
  EXPECT_EQ(Shown(sheet, 1, 1), "2");
  EXPECT_EQ(At(sheet, 1, 1)->GetStorageFormula(), "=AVERAGE(A2:A4)");
  EXPECT_NE(Shown(sheet, 2, 1), "7");  // what an unknown function gives is the parser's; never the cached value
  // The &amp; entity is unescaped to &, which joins A2's value 1 with "x".
  EXPECT_EQ(Shown(sheet, 3, 1), "1x");
  // E1 gives its v before its f and is still read as the formula A2*2.
  EXPECT_EQ(Shown(sheet, 4, 1), "2");
  // Loaded formulas stay live.
  At(sheet, 0, 2)->SetContent("10");
  // Changing A2 to 10 makes the sum 10+2+3 = 15.
  EXPECT_EQ(Shown(sheet, 0, 1), "15");
}

// B1 is the master of shared formula 0 over B1:C3. C1 and B2 follow it, while B3 names group 4,
// which has no master.
TEST(LoadXlsxTest, SharedFormulaFollowersGetTheMovedFormula) {
  auto workbook = LoadSheet(
      "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"shared\" ref=\"B1:C3\" si=\"0\">A1*$A$1+10</f>"
      "<v>11</v></c><c r=\"C1\"><f t=\"shared\" si=\"0\"/><v>0</v></c></row>"
      "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>99</v></c></row>"
      "<row r=\"3\"><c r=\"A3\"><v>3</v></c><c r=\"B3\"><f t=\"shared\" si=\"4\"/><v>42</v></c></row>");
  Sheet& sheet = workbook->GetSheet(0);
  // Enters the text in English in a scratch cell at row 100, away from the tested cells, to get
  // the stored form the engine would write for it.
  auto formula = [&](const char* text) {  // as the engine writes it back
    Cell& scratch = sheet.GetRow(100).GetCell(0);
    scratch.SetContentIn(text, Language::EN);
    return scratch.GetStorageFormula();
  };
  EXPECT_EQ(At(sheet, 1, 1)->GetStorageFormula(), formula("=A1*$A$1+10"));
  // C1 is one column right of B1. The relative A1 becomes B1 and $A$1 stays fixed, so C1 is
  // B1*1+10 = 11+10 = 21.
  EXPECT_EQ(At(sheet, 2, 1)->GetStorageFormula(), formula("=B1*$A$1+10"));
  EXPECT_EQ(Shown(sheet, 2, 1), "21");
  // One row down, A1 becomes A2, giving 2*1+10 = 12.
  EXPECT_EQ(At(sheet, 1, 2)->GetStorageFormula(), formula("=A2*$A$1+10"));
  EXPECT_EQ(Shown(sheet, 1, 2), "12");
  // Followers are formulas like any other: they follow what they read.
  At(sheet, 0, 2)->SetContent("5");
  // With A2 set to 5, B2 becomes 5*1+10 = 15.
  EXPECT_EQ(Shown(sheet, 1, 2), "15");
  // A follower of a master that never came keeps its cached value.
  EXPECT_FALSE(At(sheet, 1, 3)->HasFormula());
  EXPECT_EQ(Shown(sheet, 1, 3), "42");
}

TEST(LoadXlsxTest, CellFormatsFromTheStylesPart) {
  // Format 0 uses font 0 with centred vertical alignment and no border lines. Format 1 uses the
  // bold 12-point font, a thin bottom line and right alignment.
  const std::string styles =
      "<styleSheet><fonts><font><sz val=\"10\"/><name val=\"Arial\"/></font><font><b/><sz val=\"12\"/>"
      "<name val=\"Arial\"/></font></fonts><borders><border/><border><bottom style=\"thin\"/></border></borders>"
      "<cellXfs><xf fontId=\"0\" borderId=\"0\"><alignment vertical=\"center\" horizontal=\"general\"/></xf>"
      "<xf fontId=\"1\" borderId=\"1\"><alignment horizontal=\"right\"/></xf></cellXfs></styleSheet>";
  auto workbook = LoadSheet(
      "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>1</v></c><c r=\"B1\"><v>2</v></c><c r=\"C1\" s=\"9\"><v>3</v></c></row>"
      "<row r=\"2\"><c r=\"A2\" s=\"0\"/></row>",
      "", styles);
  Sheet& sheet = workbook->GetSheet(0);
  const CellStyle& a1 = At(sheet, 0, 1)->GetStyle();
  EXPECT_EQ(a1.font, GetFont("Arial", 12, kBold));
  EXPECT_EQ(a1.horizontal, kRight);
  // Format 1 sets no vertical alignment, so A1 gets bottom alignment rather than format 0's
  // centre.
  EXPECT_EQ(a1.vertical, kBottom);
  EXPECT_EQ(At(sheet, 1, 1)->GetStyle().horizontal, kGeneral);  // no s: format 0
  EXPECT_EQ(At(sheet, 1, 1)->GetStyle().vertical, kMiddle);
  // s="9" is past the two formats, so C1 gets the default font.
  EXPECT_EQ(At(sheet, 2, 1)->GetStyle().font, DefaultFont());   // s names nothing
  // A2 has no top line, and its top edge is A1's bottom edge: the later cell wins.
  EXPECT_EQ(sheet.FindEdge(Edge::Bottom, 0, 1).lineStyle, 0);
}

TEST(LoadXlsxTest, PartsOfAnySaneSizeAreReadWhole) {
  // Far beyond the 16 MiB that a one-buffer reader could hold.
  std::string padding(24u << 20, ' ');
  auto workbook = Load(BuildZip({{"xl/worksheets/sheet1.xml",
                                  SheetXml(padding + "<row r=\"3\"><c r=\"C3\"><v>7</v></c></row>")}}));
  ASSERT_TRUE(workbook);
  EXPECT_EQ(Shown(workbook->GetSheet(0), 2, 3), "7");
}

// Stores the workbook parts before the sheets, the reverse of the earlier sheet-order test.
const std::string kGoodBook = BuildZip({{"xl/workbook.xml", kWorkbook},
                                        {"xl/_rels/workbook.xml.rels", kRelationships},
                                        {"xl/worksheets/sheet2.xml", SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")},
                                        {"xl/worksheets/sheet10.xml", SheetXml("<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>")}});

// The message a refused load gives; "" when it loaded.
std::string Refusal(const std::string& zip) {
  std::string error;
  auto workbook = Load(zip, &error);
  // Relies on a refused load always setting the error, so an empty result means the load
  // succeeded.
  return workbook ? "" : error;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(LoadXlsxTest, EveryCutOfAWorkbookIsRefused) {
  ASSERT_TRUE(Load(kGoodBook));
  // Tries every prefix from zero bytes up to one byte short of the whole. ASSERT stops at the
  // first prefix that loads.
  for (size_t cut = 0; cut < kGoodBook.size(); ++cut) {
    std::string error = Refusal(kGoodBook.substr(0, cut));
    ASSERT_FALSE(error.empty()) << "cut at " << cut;
    EXPECT_TRUE(Contains(error, "„(Speicher)“ kann nicht gelesen werden: Sie ist abgeschnitten oder beschädigt.") ||
                Contains(error, "ist keine Arbeitsmappe."))
        << error;
  }
  // A cut after the first entries reads as damage, not as a foreign file.
  EXPECT_EQ(Refusal(kGoodBook.substr(0, kGoodBook.size() * 99 / 100)),
            "Die Datei „(Speicher)“ kann nicht gelesen werden: Sie ist abgeschnitten oder beschädigt.");
}

// Sets the "encrypted" flag of every entry, in its local and its central header.
std::string MarkedEncrypted(std::string zip) {
  // Looks at each "PK". Only those followed by the ZIP local-header (03 04) or central-header (01
  // 02) signature are changed, and at least ten bytes must remain.
  for (size_t at = 0; (at = zip.find("PK", at)) != std::string::npos; at += 2) {
    if (at + 10 > zip.size()) break;
    // Byte 6 of a local header and byte 8 of a central header start the general-purpose flag
    // field. Bit 0 of that field marks the entry as encrypted.
    if (zip.compare(at + 2, 2, "\x03\x04") == 0) zip[at + 6] = static_cast<char>(zip[at + 6] | 1);
    if (zip.compare(at + 2, 2, "\x01\x02") == 0) zip[at + 8] = static_cast<char>(zip[at + 8] | 1);
  }
  return zip;
}

TEST(LoadXlsxTest, DamagedPartsAreRefusedWithTheDamageNamed) {
  std::string nested;
  // 300 open elements with no closing tags go past the nesting limit.
  for (int i = 0; i < 300; ++i) nested += "<x>";
  // Each entity repeats the one before it ten times, starting from 40 characters. Eight levels up,
  // i would expand to 40 × 10^8 characters, which the reader must refuse rather than build.
  const std::string bomb =
      "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
      "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\"><!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]>" +
      SheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&i;</t></is></c></row>");
  const std::string sheetPart = "xl/worksheets/sheet1.xml";
  struct Case {
    const char* what;
    std::string zip;
    std::string reason;
  } cases[] = {
      {"sheet breaks off",
       BuildZip({{sheetPart, SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\">")}}),
       "Sie ist beschädigt, der Teil „xl/worksheets/sheet1.xml“ ist in Zeile 1 kein gültiges XML."},
      {"malformed workbook part",
       BuildZip({{"xl/workbook.xml", "<workbook><sheets>\n<sheet name=\"a\" </sheets></workbook>"},
                 {sheetPart, SheetXml("")}}),
       "Sie ist beschädigt, der Teil „xl/workbook.xml“ ist in Zeile 2 kein gültiges XML."},
      {"nesting", BuildZip({{sheetPart, SheetXml(nested)}}),
       "Sie ist beschädigt, der Teil „xl/worksheets/sheet1.xml“ ist zu tief verschachtelt."},
      {"entity bomb", BuildZip({{sheetPart, bomb}}),
       "Sie ist beschädigt, der Teil „xl/worksheets/sheet1.xml“ vervielfacht seinen Text durch Entitäten über "
       "jedes Maß."},
      {"encrypted", MarkedEncrypted(kGoodBook), "Sie ist verschlüsselt (der Teil „xl/workbook.xml“)."},
      {"huge text",
       BuildZip({{"xl/sharedStrings.xml", "<sst><si><t>" + std::string(kMaxXmlTextBytes + 1, 'x') + "</t></si></sst>"},
                 {sheetPart, SheetXml("")}}),
       "Sie ist beschädigt, der Teil „xl/sharedStrings.xml“ enthält einen Text von über 32 MiB."},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Refusal(test.zip), "Die Datei „(Speicher)“ kann nicht gelesen werden: " + test.reason) << test.what;
  }
}

TEST(LoadXlsxTest, AnEntryWhoseDataIsDamagedIsRefused) {
  // Rows enough that the sheet is stored deflated; its middle bytes then flipped.
  std::string rows;
  // 2000 rows make the part large enough to be stored deflated, so the flipped bytes land in
  // compressed data.
  for (int row = 1; row <= 2000; ++row)
    rows += "<row r=\"" + std::to_string(row) + "\"><c r=\"A" + std::to_string(row) + "\"><v>" +
            std::to_string(row * 7) + "</v></c></row>";
  std::string zip = BuildZip({{"xl/worksheets/sheet1.xml", SheetXml(rows)}});
  ASSERT_TRUE(Load(zip));
  // The first occurrence of the name is in the entry's local header. Bytes 100 to 139 past the end
  // of that name are XORed with 0x5a.
  size_t data = zip.find("sheet1.xml") + 10;
  for (size_t i = data + 100; i < data + 140; ++i) zip[i] = static_cast<char>(zip[i] ^ 0x5a);
  std::string error = Refusal(zip);
  EXPECT_TRUE(Contains(error, "„xl/worksheets/sheet1.xml“")) << error;
  EXPECT_TRUE(Contains(error, "Sie ist beschädigt")) << error;
}

// A window whose drawing runs out of memory at the first cell a load computes.
class ExhaustedWindow : public ModelObserver {
 public:
  void CellChanged(Cell&) override { throw std::bad_alloc(); }
};

// The load must catch the bad_alloc and report it. If it escaped, the test would stop here.
TEST(LoadXlsxTest, RunningOutOfMemoryIsToldNotThrown) {
  // Many rows, so that the threads that inflate and parse are still at work
  // when the sheet's first formula runs out of memory.
  std::string rows;
  // Each of the 20000 rows holds a formula, and the same rows fill two sheets.
  for (int row = 1; row <= 20000; ++row)
    rows += "<row r=\"" + std::to_string(row) + "\"><c r=\"A" + std::to_string(row) + "\"><f>1+" +
            std::to_string(row) + "</f></c></row>";
  std::string zip = BuildZip({{"xl/worksheets/sheet1.xml", SheetXml(rows)},
                              {"xl/worksheets/sheet2.xml", SheetXml(rows)}});
  ExhaustedWindow window;
  std::string error;
  EXPECT_FALSE(LoadXlsxFromMemory(&window, zip.data(), zip.size(), &error));
  EXPECT_EQ(error, "Die Datei „(Speicher)“ kann nicht gelesen werden: Nicht genügend Speicher.");
  // The same bytes load without an observer, which shows the failure came from the window and not
  // from the package.
  EXPECT_TRUE(Load(zip, &error)) << error;
}

TEST(LoadXlsxTest, FilesThatCannotBeTrustedAreRefusedByName) {
  TempDir dir;
  // Half of kGoodBook written to disk; the message names the real path instead of „(Speicher)“.
  std::string cut = dir.Write("cut.xlsx", kGoodBook.substr(0, kGoodBook.size() / 2));
  std::string error;
  EXPECT_FALSE(LoadXlsx(nullptr, cut, &error));
  EXPECT_EQ(error, "Die Datei „" + cut + "“ kann nicht gelesen werden: Sie ist abgeschnitten oder beschädigt.");

  // A pipe would be read to its end by the first pass, or wait for a writer for ever.
  std::string fifo = dir.File("pipe.xlsx");
  // Mode 0600 lets only the owner read or write the pipe. It is refused by its file type before
  // any read starts.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(LoadXlsx(nullptr, fifo, &error));
  EXPECT_EQ(error, "Die Datei „" + fifo + "“ kann nicht gelesen werden: Sie ist keine gewöhnliche Datei, sondern "
                   "ein Gerät, eine Pipe oder ein Socket.");
  // A character device is refused the same way as the pipe.
  EXPECT_FALSE(LoadXlsx(nullptr, "/dev/zero", &error));
  EXPECT_TRUE(Contains(error, "keine gewöhnliche Datei")) << error;

  // An encrypted workbook is a compound file, not a zip archive.
  std::string locked = dir.Write("geheim.xlsx", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) +
                                                    std::string(4096, '\0'));
  EXPECT_FALSE(LoadXlsx(nullptr, locked, &error));
  EXPECT_EQ(error, "Die Datei „" + locked + "“ kann nicht gelesen werden: Sie ist verschlüsselt oder im alten "
                   "Binärformat gespeichert.");

  std::string good = dir.Write("good.xlsx", kGoodBook);
  // The same directory and the same calls accept an intact package.
  EXPECT_TRUE(LoadXlsx(nullptr, good, &error));
}

}  // namespace
}  // namespace tablyx
