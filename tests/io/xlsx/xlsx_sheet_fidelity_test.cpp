// Sheets and their formatting travel between Tablyx and other programs.
#include <gtest/gtest.h>

#include "io/xlsx/file_limits.h"
#include "model/picture.h"
#include "tests/io/image/test_images.h"
#include "tests/io/xlsx/xlsx_round_trip.h"

namespace tablyx {
namespace {

using testing::BuildZip;
using testing::CellAt;
using testing::EntryData;
using testing::LoadZip;
using testing::RoundTrip;
using testing::SaveEntries;
using testing::SheetXml;
using testing::ShownAt;

// A sheet whose only cell is A1, holding the raw v text given.
std::string OneValue(const std::string& value) {
  return SheetXml("<row r=\"1\"><c r=\"A1\"><v>" + value + "</v></c></row>");
}

TEST(XlsxSheetFidelity, SheetsLoadInTheOrderOfTheWorkbookList) {
  const std::string workbookPart =
      "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
      "<sheet name=\"Zehn\" sheetId=\"1\" r:id=\"rId3\"/><sheet name=\"Eins\" sheetId=\"2\" r:id=\"rId1\"/>"
      "<sheet name=\"Zwei\" sheetId=\"3\" r:id=\"rId2\"/><sheet name=\"Weg\" sheetId=\"4\" r:id=\"rId9\"/>"
      "</sheets></workbook>";
  const std::string relationships =
      "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
      "<Relationship Id=\"rId2\" Target=\"/xl/worksheets/sheet2.xml\"/>"
      "<Relationship Id=\"rId3\" Target=\"worksheets/sheet10.xml\"/></Relationships>";
  // The workbook list gives the order Zehn, Eins, Zwei. Weg's rId9 has no relationship, so it
  // yields no sheet. sheet7 is listed nowhere and still loads, last and without a name, which
  // makes four sheets.
  auto workbook = LoadZip(BuildZip({{"xl/worksheets/sheet1.xml", OneValue("1")},
                                    {"xl/worksheets/sheet2.xml", OneValue("2")},
                                    {"xl/worksheets/sheet7.xml", OneValue("7")},  // in no list: last, nameless
                                    {"xl/worksheets/sheet10.xml", OneValue("10")},
                                    {"xl/workbook.xml", workbookPart},
                                    {"xl/_rels/workbook.xml.rels", relationships}}));
  ASSERT_TRUE(workbook);
  ASSERT_EQ(workbook->GetSheetCount(), 4);
  const std::pair<std::string, std::string> expected[] = {{"Zehn", "10"}, {"Eins", "1"}, {"Zwei", "2"}, {"", "7"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(workbook->GetSheet(i).GetName(), expected[i].first) << i;
    EXPECT_EQ(ShownAt(workbook->GetSheet(i), 0, 1), expected[i].second) << i;
  }
  EXPECT_EQ(&workbook->GetActiveSheet(), &workbook->GetSheet(0));
}

TEST(XlsxSheetFidelity, EachLineStyleTravelsByItsOwnName) {
  Workbook workbook("Unbenannt");
  Sheet& sheet = workbook.GetActiveSheet();
  // Styles 1 to 6 go on the bottom edges of the cells in even columns 2 to 12 of row 2.
  for (int style = 1; style <= 6; ++style) {
    CellAt(sheet, 2 * style, 2).SetContent("x");
    CellAt(sheet, 2 * style, 2).GetBorder(Edge::Bottom).lineStyle = style;
  }
  TempDir dir;
  const std::string styles = EntryData(SaveEntries(workbook, dir), "xl/styles.xml");
  // Checks only that each name appears in the styles part, not which number it stands for. The
  // round trip below checks that each number comes back.
  for (const char* name : {"dotted", "hair", "dashed", "thin", "medium", "double"})
    EXPECT_NE(styles.find(std::string("style=\"") + name + "\""), std::string::npos) << name;
  auto loaded = RoundTrip(workbook);
  ASSERT_TRUE(loaded);
  for (int style = 1; style <= 6; ++style)
    EXPECT_EQ(CellAt(loaded->GetSheet(0), 2 * style, 2).FindBorder(Edge::Bottom).lineStyle, style);
}

TEST(XlsxSheetFidelity, OtherProgramsLinesTakeTheNearestStyle) {
  // Names Tablyx does not draw map to a nearby style: thick to 5, the dashed and dash-dot kinds to
  // 3, unknown names to 4 and "none" to 0.
  const std::pair<const char*, int> cases[] = {
      {"thick", 5}, {"mediumDashed", 3}, {"dashDot", 3}, {"slantDashDot", 3}, {"mediumDashDotDot", 3},
      {"dotted", 1}, {"hair", 2}, {"double", 6}, {"thin", 4}, {"fancy", 4}, {"none", 0},
  };
  std::string borders, formats, data = "<row r=\"1\">";
  int i = 0;
  for (const auto& [name, style] : cases) {
    borders += std::string("<border><bottom style=\"") + name + "\"/></border>";
    formats += "<xf borderId=\"" + std::to_string(i) + "\"/>";
    // Cell i sits in column 2i ('A', 'C', …) and uses format i, which points to border i.
    data += "<c r=\"" + std::string(1, static_cast<char>('A' + 2 * i)) + "1\" s=\"" + std::to_string(i) + "\"/>";
    ++i;
  }
  data += "</row>";
  auto workbook = testing::LoadOneSheet(data, "", "<styleSheet><borders>" + borders + "</borders><cellXfs>" + formats +
                                                      "</cellXfs></styleSheet>");
  ASSERT_TRUE(workbook);
  i = 0;
  for (const auto& [name, style] : cases) {
    EXPECT_EQ(CellAt(workbook->GetSheet(0), 2 * i, 1).FindBorder(Edge::Bottom).lineStyle, style) << name;
    ++i;
  }
}

TEST(XlsxSheetFidelity, HiddenRowsStayHidden) {
  Workbook workbook("Unbenannt");
  Sheet& sheet = workbook.GetActiveSheet();
  CellAt(sheet, 0, 2).SetContent("versteckt");
  sheet.GetRow(2).SetHeight(0);
  sheet.GetRow(3).SetHeight(30);
  TempDir dir;
  const std::string xml = EntryData(SaveEntries(workbook, dir), "xl/worksheets/sheet1.xml");
  // 0 px is saved as 0.00 pt and marked hidden. 30 px is saved as 30 × 0.75 = 22.50 pt.
  EXPECT_NE(xml.find("<row customHeight=\"1\" ht=\"0.00\" hidden=\"1\" r=\"2\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<row customHeight=\"1\" ht=\"22.50\" r=\"3\"/>"), std::string::npos) << xml;

  // A row a file hides, whatever height it gives, is hidden and saved hidden.
  auto loaded = testing::LoadOneSheet("<row r=\"4\" hidden=\"true\" ht=\"30\" customHeight=\"1\"><c r=\"A4\"><v>1</v></c></row>");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetSheet(0).GetRowHeight(4), 0);
  auto again = RoundTrip(*loaded);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetSheet(0).GetRowHeight(4), 0);
  EXPECT_EQ(ShownAt(again->GetSheet(0), 0, 4), "1");
}

TEST(XlsxSheetFidelity, ColumnWidthsAndTabColoursTravel) {
  Workbook workbook("Unbenannt");
  Sheet& sheet = workbook.GetActiveSheet();
  sheet.SetTabColour(0x0000FF);
  // These widths go to the even columns 0 to 14. Column 12 gets width 0, which means a hidden
  // column.
  const int widths[] = {1, 7, 64, 99, 101, 250, 0, 100000};
  for (int i = 0; i < 8; ++i) sheet.GetColumn(2 * i).SetWidth(widths[i]);
  Sheet& plain = workbook.AddSheet();
  CellAt(plain, 0, 1).SetContent("x");
  TempDir dir;
  auto entries = SaveEntries(workbook, dir);
  // A sheet without a tab colour writes no tabColor.
  EXPECT_EQ(EntryData(entries, "xl/worksheets/sheet2.xml").find("tabColor"), std::string::npos);
  const std::string xml = EntryData(entries, "xl/worksheets/sheet1.xml");
  // Column 12 is written as 1-based column 13, with width 0 marked hidden.
  EXPECT_NE(xml.find("<col min=\"13\" max=\"13\" width=\"0\" hidden=\"1\" customWidth=\"1\"/>"), std::string::npos)
      << xml;

  auto loaded = RoundTrip(workbook);
  ASSERT_TRUE(loaded);
  Sheet& back = loaded->GetSheet(0);
  EXPECT_EQ(back.GetTabColour(), 0x0000FFu);
  // A sheet saved without a tab colour reads back as 0xFFFFFF.
  EXPECT_EQ(loaded->GetSheet(1).GetTabColour(), 0xFFFFFFu);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(back.FindColumnWidth(2 * i), widths[i]) << widths[i];
  // Odd columns were never set and read back at the default width of 100.
  EXPECT_EQ(back.FindColumnWidth(1), 100);
}

TEST(XlsxSheetFidelity, OtherProgramsColumnsAndTabColoursAreRead) {
  auto workbook = testing::LoadZip(BuildZip({{"xl/worksheets/sheet1.xml",
      "<worksheet><sheetPr><tabColor rgb=\"FF00B050\"/></sheetPr><cols>"
      "<col min=\"1\" max=\"2\" width=\"9.140625\" customWidth=\"1\"/>"
      "<col min=\"4\" max=\"4\" width=\"20\" hidden=\"true\"/>"
      "<col min=\"5\" max=\"9\" width=\"-3\"/><col min=\"0\" max=\"1\" width=\"50\"/>"
      "<col min=\"16380\" max=\"4000000000\" width=\"2\"/>"
      "</cols><sheetData/></worksheet>"},
      {"xl/worksheets/sheet2.xml", "<worksheet><sheetPr><tabColor theme=\"3\"/></sheetPr><sheetData/></worksheet>"}}));
  ASSERT_TRUE(workbook);
  Sheet& sheet = workbook->GetSheet(0);
  // The alpha byte FF is dropped and the colour bytes 00 B0 50 are kept in reverse order, giving
  // 0x50B000.
  EXPECT_EQ(sheet.GetTabColour(), 0x50B000u);
  // Width 9.140625 on columns 1 and 2 gives 64 pixels. The later entry with min 0 leaves column 0
  // at 64.
  EXPECT_EQ(sheet.FindColumnWidth(0), 64);
  EXPECT_EQ(sheet.FindColumnWidth(1), 64);
  EXPECT_EQ(sheet.FindColumnWidth(2), 100);
  EXPECT_EQ(sheet.FindColumnWidth(3), 0);
  EXPECT_EQ(sheet.FindColumnWidth(4), 100);  // a width below 0 means nothing
  // The range starting at 16380 is cut at the last column, index 16383, which gets width 2 as 14
  // pixels.
  EXPECT_EQ(sheet.FindColumnWidth(16383), 14);
  EXPECT_EQ(sheet.FindColumnWidth(16384), 100);  // no more columns than XFD are made
  // A tab colour given only by theme is not read, so the sheet keeps white.
  EXPECT_EQ(workbook->GetSheet(1).GetTabColour(), 0xFFFFFFu);
}

// The anchor's cell position plus its pixel offsets within that cell.
struct Placed {
  int32_t column, row;
  int dx, dy;
};

Placed Where(const PictureAnchor& anchor) {
  return {anchor.cell->GetColumn(), anchor.cell->GetRow(), anchor.dx, anchor.dy};
}

// Compares each field on its own, so a failure names the coordinate that differs.
void ExpectAt(const PictureAnchor& anchor, Placed expected) {
  Placed got = Where(anchor);
  EXPECT_EQ(got.column, expected.column);
  EXPECT_EQ(got.row, expected.row);
  EXPECT_EQ(got.dx, expected.dx);
  EXPECT_EQ(got.dy, expected.dy);
}

TEST(XlsxSheetFidelity, PicturesComeBackWithTheirAnchorsAndSizes) {
  Workbook workbook("Unbenannt");
  // The picture goes on the second sheet, so the round trip must keep it with the right sheet and
  // leave the first sheet empty.
  workbook.AddSheet();
  Sheet& sheet = workbook.GetSheet(1);
  const std::string png = testing::MakePng(4, 3);
  auto picture = std::make_unique<Picture>();
  picture->fileName = "Foto.PNG";
  picture->data.assign(png.begin(), png.end());
  picture->from = {&CellAt(sheet, 1, 3), 4, 2};
  picture->to = {&CellAt(sheet, 3, 6), 17, 9};
  picture->width = 200;
  picture->height = 100;
  sheet.AddPicture(std::move(picture));

  auto loaded = RoundTrip(workbook);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->GetSheet(0).GetPictures().empty());
  ASSERT_EQ(loaded->GetSheet(1).GetPictures().size(), 1u);
  const Picture& back = *loaded->GetSheet(1).GetPictures()[0];
  ExpectAt(back.from, {1, 3, 4, 2});
  ExpectAt(back.to, {3, 6, 17, 9});
  EXPECT_EQ(back.width, 200);
  EXPECT_EQ(back.height, 100);
  EXPECT_EQ(back.fileName, "Foto.PNG");
  EXPECT_EQ(std::string(back.data.begin(), back.data.end()), png);
  EXPECT_EQ(back.imageWidth, 4);
  EXPECT_EQ(back.imageHeight, 3);
  // A 4 × 3 PNG decodes to 12 pixels.
  EXPECT_EQ(back.pixels.size(), 12u);
}

TEST(XlsxSheetFidelity, OtherProgramsPicturesAreRead) {
  const std::string drawing =
      "<xdr:wsDr xmlns:xdr=\"x\" xmlns:a=\"a\" xmlns:r=\"r\">"
      "<xdr:oneCellAnchor><xdr:from><xdr:col>2</xdr:col><xdr:colOff>19050</xdr:colOff><xdr:row>0</xdr:row>"
      "<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=\"1905000\" cy=\"952500\"/>"
      "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"1\" name=\"Image 1\" descr=\"\"/></xdr:nvPicPr>"
      "<xdr:blipFill><a:blip r:embed=\"rId5\"/></xdr:blipFill></xdr:pic><xdr:clientData/></xdr:oneCellAnchor>"
      "<xdr:twoCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:row>0</xdr:row></xdr:from>"
      "<xdr:to><xdr:col>1</xdr:col><xdr:row>1</xdr:row></xdr:to><xdr:sp/></xdr:twoCellAnchor>"  // a shape: no picture
      "<xdr:twoCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:row>3</xdr:row></xdr:from>"
      "<xdr:to><xdr:col>1</xdr:col><xdr:row>4</xdr:row></xdr:to>"
      "<xdr:pic><xdr:blipFill><a:blip r:embed=\"rId6\"/></xdr:blipFill></xdr:pic></xdr:twoCellAnchor>"
      "</xdr:wsDr>";
  // The drawing is linked from the sheet by a relative path. The good image uses an absolute path
  // and the broken one a relative path.
  auto workbook = testing::LoadZip(BuildZip({
      {"xl/worksheets/sheet1.xml", SheetXml("")},
      {"xl/worksheets/_rels/sheet1.xml.rels",
       "<Relationships><Relationship Id=\"rId1\" Type=\"http://x/relationships/drawing\" "
       "Target=\"../drawings/drawing7.xml\"/></Relationships>"},
      {"xl/drawings/drawing7.xml", drawing},
      {"xl/drawings/_rels/drawing7.xml.rels",
       "<Relationships><Relationship Id=\"rId5\" Type=\"http://x/relationships/image\" Target=\"/xl/media/bild.png\"/>"
       "<Relationship Id=\"rId6\" Type=\"http://x/relationships/image\" Target=\"../media/kaputt.png\"/>"
       "</Relationships>"},
      {"xl/media/bild.png", testing::MakePng(2, 2)},
      {"xl/media/kaputt.png", "not an image"},
  }));
  ASSERT_TRUE(workbook);
  Sheet& sheet = workbook->GetSheet(0);
  ASSERT_EQ(sheet.GetPictures().size(), 1u);  // the undecodable image is left out
  const Picture& picture = *sheet.GetPictures()[0];
  // Zero-based drawing row 0 becomes sheet row 1, and the 19050 EMU column offset becomes 2
  // pixels.
  ExpectAt(picture.from, {2, 1, 2, 0});
  ExpectAt(picture.to, {4, 6, 2, 10});  // 200 x 100 pixels on: two columns of 100, five rows of 18 and 10 more
  EXPECT_EQ(picture.width, 200);
  EXPECT_EQ(picture.height, 100);
  // The file name is the last part of the image target's path.
  EXPECT_EQ(picture.fileName, "bild.png");
}

TEST(XlsxSheetFidelity, CellsBeyondOtherProgramsAreSavedWithAWarning) {
  Workbook workbook("Unbenannt");
  Sheet& sheet = workbook.GetActiveSheet();
  // Column 16383 and row 1048576 are the last cell other programs have, so no warning is given.
  CellAt(sheet, 16383, 1048576).SetContent("Rand");
  EXPECT_EQ(CellsBeyondOtherProgramsWarning(workbook), "");
  Sheet& far = workbook.AddSheet();
  far.SetName("Weit");
  // One column past that, or row 2000000, makes the warning name the sheet „Weit“.
  CellAt(far, 16384, 1).SetContent("Spalte");
  CellAt(far, 0, 2000000).SetContent("Zeile");
  EXPECT_NE(CellsBeyondOtherProgramsWarning(workbook).find("„Weit“"), std::string::npos);
  auto loaded = RoundTrip(workbook);
  ASSERT_TRUE(loaded);
  // Cells past those limits are still saved and read back, so the warning loses no data in Tablyx.
  EXPECT_EQ(ShownAt(loaded->GetSheet(0), 16383, 1048576), "Rand");
  EXPECT_EQ(ShownAt(loaded->GetSheet(1), 16384, 1), "Spalte");
  EXPECT_EQ(ShownAt(loaded->GetSheet(1), 0, 2000000), "Zeile");
}

}  // namespace
}  // namespace tablyx
