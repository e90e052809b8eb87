/*
 * Checks what SaveXlsx writes: the parts of the package and their order, valid and distinct sheet
 * names, the text of numbers, shared style entries, sheets with rows far apart, and that texts,
 * formulas, names, heights, fonts, borders and alignments come back through LoadXlsx. Save writes
 * a workbook into a temporary directory and returns the archive's entries in order, which the
 * tests search as raw XML. At gets or creates a cell, column first, then row. The last test fills
 * cells, sheet names, fonts and picture names with bytes from a fixed-seed generator and parses
 * every written part with expat.
 */
#include "io/xlsx/xlsx_writer.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "io/xlsx/write/package.h"
#include "io/xlsx/write/styles.h"
#include "io/xlsx/write/workbook.h"
#include "io/xlsx/write/worksheet.h"
#include "io/xlsx/xlsx_reader.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/row.h"
#include "model/workbook.h"
#include "tests/io/temp_dir.h"
#include "tests/io/xlsx/zip_entries.h"

namespace tablyx {
namespace {

using testing::EntryData;
using testing::EntryNames;
using testing::ReadZipEntries;

// GetRow and GetCell create what is missing, so calling At adds the cell; use FindCell to look
// without creating.
Cell& At(Sheet& sheet, int32_t column, int32_t row) { return sheet.GetRow(row).GetCell(column); }

std::vector<testing::ZipEntry> Save(const Workbook& workbook, const TempDir& dir) {
  std::string error;
  // EXPECT rather than ASSERT, since the helper returns a value; on failure the error text is
  // printed and the entries are read from whatever file is there.
  EXPECT_TRUE(SaveXlsx(workbook, dir.File("book.xlsx"), &error)) << error;
  return ReadZipEntries(dir.File("book.xlsx"));
}

TEST(XlsxWriter, MakesSheetNamesDistinct) {
  using Names = std::vector<std::string>;
  // Repeats get " (1)", " (2)" and so on, counted per name.
  EXPECT_EQ(UniqueSheetNames({"Tabellenblatt", "Tabellenblatt", "Tabellenblatt"}),
            (Names{"Tabellenblatt", "Tabellenblatt (1)", "Tabellenblatt (2)"}));
  // "A (1)" is already taken, so the second "A" keeps its name and the third skips to "A (2)".
  EXPECT_EQ(UniqueSheetNames({"A (1)", "A", "A"}), (Names{"A (1)", "A", "A (2)"}));
  EXPECT_EQ(UniqueSheetNames({"x", "x (1)", "x"}), (Names{"x", "x (1)", "x (2)"}));
  // Other programs take names that differ only in case for one sheet.
  EXPECT_EQ(UniqueSheetNames({"a", "A", "a"}), (Names{"a", "A (1)", "a (2)"}));
  // Only case counts as the same name: ß and SS stay different, so "GRÖSSE" keeps its name, while
  // "GRÖßE" meets "Größe" and becomes "GRÖßE (1)", free because "gröSSe (1)" spells ß as SS.
  EXPECT_EQ(UniqueSheetNames({"Größe", "GRÖSSE", "gröSSe (1)", "GRÖßE"}),
            (Names{"Größe", "GRÖSSE", "gröSSe (1)", "GRÖßE (1)"}));
  // Names other programs refuse are made valid first, and then distinct.
  EXPECT_EQ(UniqueSheetNames({"", ""}), (Names{"Tabellenblatt", "Tabellenblatt (1)"}));
  EXPECT_EQ(UniqueSheetNames({"a/b", "a:b", "[x]*?\\", "'zitat'", "it's"}),
            (Names{"a_b", "a_b (1)", "_x____", "_zitat_", "it's"}));
  const std::string longName(40, 'x');
  const std::string cut(31, 'x');
  // Names are cut to 31 characters; a suffix " (1)" takes four, so the base is cut to 27. The
  // third name equals the first after cutting and gets " (2)".
  EXPECT_EQ(UniqueSheetNames({longName, longName, cut}),
            (Names{cut, std::string(27, 'x') + " (1)", std::string(27, 'x') + " (2)"}));
  // 31 characters, not bytes: "ä" is one.
  std::string umlauts;
  for (int i = 0; i < 35; ++i) umlauts += "ä";
  // 35 "ä" are cut to 31 characters, each two bytes in UTF-8, so 62 bytes.
  EXPECT_EQ(ValidSheetName(umlauts).size(), 62u);
}

// Three sheets with one picture on the second: the drawing is numbered 2 after its sheet, and the
// image, whose file name has no extension, is still stored as image1.png.
TEST(XlsxWriter, NumbersDrawingsAfterTheirSheet) {
  Workbook workbook("Unbenannt");
  workbook.AddSheet();
  Sheet& second = workbook.GetSheet(1);
  workbook.AddSheet();
  auto picture = std::make_unique<Picture>();
  picture->fileName = "no extension";
  picture->data = {0x89, 'P', 'N', 'G'};
  picture->from = picture->to = {&At(second, 0, 1), 0, 0};
  second.AddPicture(std::move(picture));
  TempDir dir;
  auto entries = Save(workbook, dir);
  // Each sheet's image, drawing and relationships come right before the sheet, and styles and
  // shared strings come last.
  EXPECT_EQ(EntryNames(entries),
            (std::vector<std::string>{
                "docProps/app.xml", "_rels/.rels", "[Content_Types].xml", "xl/_rels/workbook.xml.rels",
                "xl/workbook.xml", "xl/worksheets/sheet1.xml", "xl/media/image1.png", "xl/drawings/drawing2.xml",
                "xl/drawings/_rels/drawing2.xml.rels", "xl/worksheets/_rels/sheet2.xml.rels",
                "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml", "xl/styles.xml", "xl/sharedStrings.xml"}));
  EXPECT_NE(EntryData(entries, "xl/worksheets/sheet2.xml").find("<drawing r:id=\"rId1\"/>"), std::string::npos);
  // Only the sheet that has a picture refers to a drawing.
  EXPECT_EQ(EntryData(entries, "xl/worksheets/sheet3.xml").find("<drawing"), std::string::npos);
  EXPECT_NE(EntryData(entries, "[Content_Types].xml").find("PartName=\"/xl/drawings/drawing2.xml\""),
            std::string::npos);
}

// An existing 1 MiB file of 'x' bytes must be replaced, not written over in place.
TEST(XlsxWriter, ReplacesAnExistingFileCompletely) {
  TempDir dir;
  std::string path = dir.Write("book.xlsx", std::string(1 << 20, 'x'));
  Workbook workbook("Unbenannt");
  At(workbook.GetActiveSheet(), 0, 1).SetContent("neu");
  ASSERT_TRUE(SaveXlsx(workbook, path));
  auto entries = ReadZipEntries(path);
  // A single sheet with one text gives eight parts; with two more sheets and a picture's four
  // parts it is the fourteen listed above.
  EXPECT_EQ(entries.size(), 8u);
  // Far less than the old 1 MiB: none of the old bytes can remain.
  EXPECT_LT(std::filesystem::file_size(path), 10000u);
  EXPECT_EQ(dir.Listing(), "book.xlsx");  // no temporary file left behind
}

// A comma becomes a dot, trailing zeros and an exponent stay as typed, a plus sign and leading
// blanks go, and "1.000,5", whose text does not match its number 1, is written from the number.
TEST(XlsxWriter, WritesEveryNumberSoOthersReadItAsOne) {
  struct Case {
    std::string_view text;
    double number;
    std::string_view written;
  };
  const Case cases[] = {
      {"3,5", 3.5, "3.5"},        {"-0,25", -0.25, "-0.25"}, {"1.50", 1.5, "1.50"},
      {"1E3", 1000, "1E3"},       {"7", 7, "7"},             {"+5", 5, "5"},
      {" 12", 12, "12"},          {"1.000,5", 1.0, "1"},     {"0,1234567890123", 0.1234567890123, "0.1234567890123"},
  };
  for (const Case& c : cases) {
    std::string out;
    // The text is appended to out, which starts empty here.
    AppendNumberText(out, c.text, c.number);
    EXPECT_EQ(out, c.written) << c.text;
  }
}

TEST(XlsxWriter, KeysStylesByTheirCodesNotTheirXml) {
  StyleTable styles;
  // Line styles 4 and 6 are both written "thin" but stay two entries.
  EXPECT_EQ(styles.AddBorder(0, 4, 0, 0), 1);
  EXPECT_EQ(styles.AddBorder(0, 6, 0, 0), 2);
  EXPECT_EQ(styles.AddBorder(0, 4, 0, 0), 1);
  // The empty border is entry 0, present from the start, so new entries count from 1.
  EXPECT_EQ(styles.AddBorder(0, 0, 0, 0), 0);
  EXPECT_EQ(styles.AddFont("Arial", 10, 0), 1);
  EXPECT_EQ(styles.AddFont("Arial", 10, kBold), 2);
  // Font names are compared with their case, so "arial" is a third entry.
  EXPECT_EQ(styles.AddFont("arial", 10, 0), 3);
  EXPECT_EQ(styles.AddCellFormat(0, 1, 1, 0), 1);
  EXPECT_EQ(styles.AddCellFormat(0, 2, 1, 0), 2);
  // The same arguments give back the index they got the first time.
  EXPECT_EQ(styles.AddCellFormat(0, 1, 1, 0), 1);
  std::string xml = styles.Serialize();
  // The counts include entry 0: three borders, four fonts and three cell formats.
  EXPECT_NE(xml.find("<borders count=\"3\">"), std::string::npos);
  EXPECT_NE(xml.find("<fonts count=\"4\">"), std::string::npos);
  EXPECT_NE(xml.find("<cellXfs count=\"3\">"), std::string::npos);
}

// Row 1 and row 2000000000 hold text; the time bound fails if the writer steps through each row
// number between them.
TEST(XlsxWriter, SkipsRowsOutsideTheSheetAndHandlesFarApartRows) {
  Workbook workbook("Unbenannt");
  Sheet& sheet = workbook.GetActiveSheet();
  At(sheet, 0, 1).SetContent("oben");
  At(sheet, 1, 2000000000).SetContent("unten");
  // Row 0 lies outside the sheet; the check below finds no row or cell written for it.
  sheet.GetRow(0);  // a record that no grid shows
  TempDir dir;
  auto start = std::chrono::steady_clock::now();
  auto entries = Save(workbook, dir);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  std::string xml = EntryData(entries, "xl/worksheets/sheet1.xml");
  EXPECT_NE(xml.find("<c r=\"B2000000000\" s=\"1\" t=\"s\">"), std::string::npos);
  EXPECT_EQ(xml.find("r=\"0\""), std::string::npos);
}

// What a user typed comes back from the file exactly, blanks and line breaks included.
TEST(XlsxWriter, TextsAndFormulasSurviveSaveAndLoadExactly) {
  // Blanks at both ends and doubled, line breaks with and without CR, a tab, the XML special
  // characters, non-ASCII letters, a text starting with "=", a control byte and a text already in
  // the _xHHHH_ escape form must all load back unchanged.
  const std::string texts[] = {"  zwei  Leerzeichen  ", "Zeile1\nZeile2", "CR\r\nLF", "\tTab", "ende ",
                               "<&>\"'", "Grüße €", "=A1+",
                               "Glocke\x07", "_x0041_ bleibt", "a_b_x"};
  Workbook workbook("Unbenannt");
  Sheet& sheet = workbook.GetActiveSheet();
  int32_t row = 1;
  for (const std::string& text : texts) At(sheet, 0, row++).SetContent(text);
  // Joins a quoted text with two blanks to A2's text, giving "a  bZeile1\nZeile2".
  At(sheet, 1, 1).SetContent("=\"a  b\"&A2");
  // DURCHSCHNITT is written as AVERAGE in the file and read back under its own name; the average
  // of 2 and 4 is 3.
  At(sheet, 1, 2).SetContent("=DURCHSCHNITT(C1:C2)");
  At(sheet, 2, 1).SetContent("2");
  At(sheet, 2, 2).SetContent("4");
  TempDir dir;
  auto entries = Save(workbook, dir);
  EXPECT_NE(EntryData(entries, "xl/worksheets/sheet1.xml").find("<f>AVERAGE(C1:C2)</f>"), std::string::npos);

  std::string error;
  auto loaded = LoadXlsx(nullptr, dir.File("book.xlsx"), &error);
  ASSERT_TRUE(loaded) << error;
  Sheet& back = loaded->GetActiveSheet();
  row = 1;
  for (const std::string& text : texts) {
    const Cell* cell = back.FindCell(0, row++);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetContentText(), text);
  }
  EXPECT_EQ(back.FindCell(1, 1)->GetDisplayText(), "a  bZeile1\nZeile2");
  EXPECT_EQ(back.FindCell(1, 2)->GetContentText(), "=DURCHSCHNITT(C1:C2)");
  EXPECT_EQ(back.FindCell(1, 2)->GetDisplayText(), "3");
}

TEST(XlsxWriter, NamesHeightsFontsBordersAndAlignmentsSurviveSaveAndLoad) {
  Workbook workbook("Unbenannt");
  Sheet& first = workbook.GetActiveSheet();
  first.SetName("Daten");
  // Two sheets named "Daten": the second loads as "Daten (1)".
  workbook.AddSheet().SetName("Daten");
  Sheet& last = workbook.AddSheet();
  last.SetName("Ende");
  first.GetRow(2).SetHeight(24);
  // A height of 0 must come back as 0, not as the default.
  first.GetRow(3).SetHeight(0);
  Cell& styled = At(first, 1, 2);
  styled.SetContent("x");
  styled.GetStyle().font = GetFont("Times New Roman", 12, kBold | kItalic | kUnderline | kStrikeThrough);
  styled.GetStyle().vertical = kTop;
  styled.GetStyle().horizontal = kRight;
  styled.GetBorder(Edge::Bottom).lineStyle = 5;
  styled.GetBorder(Edge::Left).lineStyle = 1;
  At(first, 0, 1).SetContent("plain");
  At(last, 3, 7).SetContent("=Daten!A1");

  TempDir dir;
  ASSERT_TRUE(SaveXlsx(workbook, dir.File("book.xlsx")));
  auto loaded = LoadXlsx(nullptr, dir.File("book.xlsx"));
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->GetSheetCount(), 3);
  EXPECT_EQ(loaded->GetSheet(0).GetName(), "Daten");
  EXPECT_EQ(loaded->GetSheet(1).GetName(), "Daten (1)");
  EXPECT_EQ(loaded->GetSheet(2).GetName(), "Ende");
  Sheet& back = loaded->GetSheet(0);
  // Row 1 was never given a height and loads with 18.
  EXPECT_EQ(back.GetRowHeight(1), 18);
  EXPECT_EQ(back.GetRowHeight(2), 24);
  EXPECT_EQ(back.GetRowHeight(3), 0);
  const Cell* cell = back.FindCell(1, 2);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->GetStyle().font, GetFont("Times New Roman", 12, kBold | kItalic | kUnderline | kStrikeThrough));
  EXPECT_EQ(cell->GetStyle().vertical, kTop);
  EXPECT_EQ(cell->GetStyle().horizontal, kRight);
  // Every line comes back in its own style.
  EXPECT_EQ(cell->FindBorder(Edge::Bottom).lineStyle, 5);
  EXPECT_EQ(cell->FindBorder(Edge::Left).lineStyle, 1);
  // An edge never set has line style 0.
  EXPECT_EQ(cell->FindBorder(Edge::Top).lineStyle, 0);
  const Cell* plain = back.FindCell(0, 1);
  ASSERT_TRUE(plain);
  // A cell without style loads with the default font and vertical middle.
  EXPECT_EQ(plain->GetStyle().font, DefaultFont());
  EXPECT_EQ(plain->GetStyle().vertical, kMiddle);
  EXPECT_EQ(plain->FindBorder(Edge::Bottom).lineStyle, 0);
}

}  // namespace
}  // namespace tablyx

namespace tablyx {
namespace {

// The whole text is parsed in one final call, so an unclosed element fails too; the parser is
// freed either way.
bool WellFormed(const std::string& xml) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  bool ok = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return ok;
}

// Whatever bytes a cell, a sheet name, a font or a file name holds, every part
// written stays well-formed XML.
TEST(XlsxWriter, WritesWellFormedPartsForAnyBytes) {
  unsigned seed = 99;
  // A fixed seed gives the same bytes on every run, so a failure repeats; each call returns the
  // top 24 bits of the new state.
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  auto randomText = [&] {
    std::string text;
    // Up to 11 bytes, each any of 256 values, so zero bytes and broken UTF-8 occur.
    for (unsigned n = next() % 12; n > 0; --n) text.push_back(static_cast<char>(next() % 256));
    return text;
  };
  Workbook workbook("Unbenannt");
  for (int s = 0; s < 3; ++s) {
    Sheet& sheet = s == 0 ? workbook.GetActiveSheet() : workbook.AddSheet();
    sheet.SetName(randomText());
    for (int i = 0; i < 300; ++i) {
      // Columns 0 to 29 and rows 1 to 50, so the 300 writes often hit a cell again.
      Cell& cell = At(sheet, static_cast<int32_t>(next() % 30), static_cast<int32_t>(1 + next() % 50));
      cell.SetContent(randomText());
      // About one cell in five gets a font with a random name and a size from 0 to 99.
      if (next() % 5 == 0) cell.GetStyle().font = GetFont(randomText(), static_cast<int>(next() % 100), 0);
    }
    auto picture = std::make_unique<Picture>();
    picture->fileName = randomText() + "." + randomText();
    picture->from = picture->to = {&At(sheet, 0, 1), 0, 0};
    sheet.AddPicture(std::move(picture));
  }
  TempDir dir;
  auto entries = Save(workbook, dir);
  // Three sheets with a picture each give at least the fourteen parts of the one-picture case.
  ASSERT_GE(entries.size(), 14u);
  for (const auto& entry : entries) {
    // Images are binary and not parsed; they must instead be named by some relationship. substr(9)
    // cuts off the nine characters of "xl/media/".
    if (entry.name.rfind("xl/media/", 0) == 0) {
      // Every image file is found where its drawing's relationships point.
      std::string target = "Target=\"../media/" + entry.name.substr(9) + "\"";
      bool found = false;
      // Every part is searched, not only the relationship parts.
      for (const auto& rels : entries) found = found || rels.data.find(target) != std::string::npos;
      EXPECT_TRUE(found) << entry.name;
    } else {
      EXPECT_TRUE(WellFormed(entry.data)) << entry.name;
    }
  }
}

}  // namespace
}  // namespace tablyx
