// Pins the bytes of every part written for small workbooks: attribute order,
// indentation, CR LF, entry order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "io/xlsx/xlsx_writer.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/row.h"
#include "model/workbook.h"
#include "tests/io/temp_dir.h"
#include "tests/io/xlsx/zip_entries.h"

namespace tablyx {
namespace {

using testing::EntryNames;
using testing::ReadZipEntries;

// Column comes first, then the row number, which starts at 1 in these tests.
Cell& At(Sheet& sheet, int32_t column, int32_t row) { return sheet.GetRow(row).GetCell(column); }

// Saves the workbook and compares every XML entry with the golden file of the
// same name; returns the entries for further checks.
std::vector<testing::ZipEntry> SaveAndCompare(const Workbook& workbook, const std::string& golden,
                                              const std::vector<std::string>& expectedOrder) {
  // Each call saves into its own temporary directory, so tests share no files.
  TempDir dir;
  std::string path = dir.File("book.xlsx");
  std::string error;
  EXPECT_TRUE(SaveXlsx(workbook, path, &error)) << error;
  auto entries = ReadZipEntries(path);
  // Entry order is part of the pinned output and must match exactly, not just as a set.
  EXPECT_EQ(EntryNames(entries), expectedOrder);
  for (const auto& entry : entries) {
    // Every entry must be stored as a regular file with 0644 permissions.
    EXPECT_TRUE(entry.regular) << entry.name;
    EXPECT_EQ(entry.permissions, 0644) << entry.name;
    // Image entries have no golden file; the picture test compares their bytes directly.
    if (entry.name.rfind("xl/media/", 0) == 0) continue;
    std::string file = std::string(TABLYX_FIXTURES) + "/xlsx_golden/" + golden + "/" + entry.name;
    // After an intended change of the written bytes: TABLYX_UPDATE_GOLDEN=1 writes them as the new golden files.
    if (std::getenv("TABLYX_UPDATE_GOLDEN")) std::ofstream(file, std::ios::binary) << entry.data;
    // A newly written part without a golden file is reported by its path.
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(entry.data, ReadBytes(file)) << golden << ": " << entry.name;
  }
  return entries;
}

// The five parts that every save in these tests writes first, before any sheet parts.
const std::vector<std::string> kFraming = {"docProps/app.xml", "_rels/.rels", "[Content_Types].xml",
                                           "xl/_rels/workbook.xml.rels", "xl/workbook.xml"};

// Takes the first list by value and appends the second, leaving the shared kFraming untouched.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A fresh workbook still writes one sheet, the styles part and the shared strings part.
TEST(XlsxGolden, NewWorkbookWithOneEmptySheet) {
  Workbook workbook("Unbenannt");
  SaveAndCompare(workbook, "empty",
                 Concat(kFraming, {"xl/worksheets/sheet1.xml", "xl/styles.xml", "xl/sharedStrings.xml"}));
}

// Covers what the written parts must encode: a named sheet with a tab colour, bold and aligned
// cells, a bottom line, a decimal typed with a comma, formulas including a German function name
// and an empty-text result, and a custom height and a height of 0. On the second sheet come texts
// with padding spaces, a line break, XML special characters, a date-like text, a division by zero
// and a formula that does not parse.
TEST(XlsxGolden, SheetsWithTextsNumbersFormulasStylesHeightsAndTabColours) {
  Workbook workbook("Unbenannt");
  Sheet& data = workbook.GetActiveSheet();
  data.SetName("Daten");
  data.SetTabColour(0x0000FF);
  At(data, 0, 1).SetContent("Name");
  Cell& b1 = At(data, 1, 1);
  b1.SetContent("Wert");
  b1.GetStyle().font = GetFont("Arial", 10, kBold);
  At(data, 0, 2).SetContent("abc");
  At(data, 1, 2).SetContent("3,5");
  Cell& c2 = At(data, 2, 2);
  c2.SetContent("rechts");
  c2.GetBorder(Edge::Bottom).lineStyle = 5;
  c2.GetStyle().vertical = kTop;
  c2.GetStyle().horizontal = kRight;
  At(data, 0, 3).SetContent("abc");
  At(data, 1, 3).SetContent("=B2*2");
  data.GetRow(3).SetHeight(24);
  At(data, 0, 4).SetContent("=DURCHSCHNITT(B2:B3)");
  data.GetRow(5).SetHeight(0);
  At(data, 0, 6).SetContent("=\"\"");

  Sheet& texts = workbook.AddSheet();
  At(texts, 0, 1).SetContent("  zwei  Leerzeichen ");
  At(texts, 0, 2).SetContent("abc");
  At(texts, 0, 3).SetContent("Zeile1\nZeile2");
  At(texts, 0, 4).SetContent("<&>");
  At(texts, 0, 5).SetContent("1.2.16");
  At(texts, 0, 6).SetContent("=1/0");
  At(texts, 0, 7).SetContent("=A1+");

  // The third sheet keeps its default name and mixes an italic underlined font with bottom and
  // centre alignment.
  Sheet& third = workbook.AddSheet();
  third.SetTabColour(0x00FF00);
  Cell& a1 = At(third, 0, 1);
  a1.SetContent("x");
  a1.GetStyle().font = GetFont("Times New Roman", 12, kItalic | kUnderline);
  a1.GetStyle().vertical = kBottom;
  a1.GetStyle().horizontal = kCentre;
  Cell& b1third = At(third, 1, 1);
  b1third.SetContent("unten");
  b1third.GetStyle().vertical = kBottom;

  SaveAndCompare(workbook, "sheets",
                 Concat(kFraming, {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml",
                                   "xl/styles.xml", "xl/sharedStrings.xml"}));
}

// The start anchor is passed in whole, while the end anchor is built from a cell and two offsets.
// The byte string is copied as it is, so embedded NUL bytes are kept.
std::unique_ptr<Picture> MakePicture(Sheet& sheet, std::string fileName, std::string bytes, int width, int height,
                                     PictureAnchor from, int32_t toColumn, int32_t toRow, int toDx, int toDy) {
  auto picture = std::make_unique<Picture>();
  picture->fileName = std::move(fileName);
  picture->data.assign(bytes.begin(), bytes.end());
  picture->width = width;
  picture->height = height;
  picture->from = from;
  picture->to = {&At(sheet, toColumn, toRow), toDx, toDy};
  return picture;
}

// The second sheet has no pictures and writes only its sheet XML. Image numbers run on across the
// workbook, while drawings take their sheet's number, so the third sheet's single picture becomes
// image3 and drawing3. Each image keeps its file's extension as given, upper case included.
TEST(XlsxGolden, PicturesOnTheFirstAndThirdSheet) {
  Workbook workbook("Unbenannt");
  Sheet& first = workbook.GetActiveSheet();
  workbook.AddSheet();
  Sheet& third = workbook.AddSheet();
  first.AddPicture(MakePicture(first, "bild.png", "png bytes", 200, 100, {&At(first, 1, 3), 0, 0}, 3, 9, 0, 10));
  // The explicit length keeps the NUL byte at which a plain literal would end.
  first.AddPicture(MakePicture(first, "Foto.JPG", std::string("jpg\0bytes", 9), 10, 20, {&At(first, 0, 1), 5, 7}, 0,
                               2, 15, 9));
  third.AddPicture(MakePicture(third, "scan.tif", "tif", 1, 1, {&At(third, 2, 10), 0, 0}, 2, 10, 1, 1));

  auto entries = SaveAndCompare(
      workbook, "pictures",
      Concat(kFraming, {"xl/media/image1.png", "xl/media/image2.JPG", "xl/drawings/drawing1.xml",
                        "xl/drawings/_rels/drawing1.xml.rels", "xl/worksheets/_rels/sheet1.xml.rels",
                        "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/media/image3.tif",
                        "xl/drawings/drawing3.xml", "xl/drawings/_rels/drawing3.xml.rels",
                        "xl/worksheets/_rels/sheet3.xml.rels", "xl/worksheets/sheet3.xml", "xl/styles.xml",
                        "xl/sharedStrings.xml"}));
  // Image files are stored unchanged.
  EXPECT_EQ(testing::EntryData(entries, "xl/media/image1.png"), "png bytes");
  EXPECT_EQ(testing::EntryData(entries, "xl/media/image2.JPG"), std::string("jpg\0bytes", 9));
  EXPECT_EQ(testing::EntryData(entries, "xl/media/image3.tif"), "tif");
}

}  // namespace
}  // namespace tablyx
