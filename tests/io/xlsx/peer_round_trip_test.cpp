// What Tablyx writes must mean the same to other programs: a workbook with
// every kind of content and formatting goes through Gnumeric (and
// LibreOffice where installed) and comes back with its values, formulas,
// dates, hidden rows, borders, widths, colours and pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "model/picture.h"
#include "tests/io/image/test_images.h"
#include "tests/io/xlsx/xlsx_round_trip.h"

namespace tablyx {
namespace {

using testing::CellAt;
using testing::ShownAt;

// Uses the shell's command -v; a zero status means the program is on the path.
bool Have(const std::string& program) {
  return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// Discards all output and returns std::system's raw status, which callers compare with 0.
int RunCommand(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

std::string Quote(const std::string& path) { return "'" + path + "'"; }

// A formula the program cannot read, as another program's file brings it.
void LoadForeignFormula(Workbook& into, int32_t column, int32_t row, const std::string& formula) {
  // LoadOneSheet builds a workbook from this row markup, and the formula ends up in A1, which is
  // column 0, row 1.
  auto foreign = testing::LoadOneSheet("<row r=\"1\"><c r=\"A1\"><f>" + formula + "</f></c></row>");
  ASSERT_TRUE(foreign);
  // Moved over as a save and load would: through the file's text.
  Cell& source = CellAt(foreign->GetSheet(0), 0, 1);
  ASSERT_TRUE(source.HasUnreadFormula());
  Cell& target = CellAt(into.GetActiveSheet(), column, row);
  // The stored text is entered with English function names, and the same text is then passed to
  // KeepUnreadFormula, so the target holds it as the source did.
  target.SetContentIn(source.GetStorageFormula(), Language::EN);
  target.KeepUnreadFormula(source.GetStorageFormula());
}

// Everything a workbook of ours can hold, on two sheets.
std::unique_ptr<Workbook> EveryKindOfContent() {
  auto workbook = std::make_unique<Workbook>("Unbenannt");
  Sheet& sheet = workbook->GetActiveSheet();
  sheet.SetName("Daten");
  sheet.SetTabColour(0x0000FF);
  // Column A holds a decimal-comma number, a formula, a typed date and a formula on it, digits
  // with a leading zero, a phone number, the word the lookup below finds, and non-ASCII text.
  const char* column0[] = {"3,5", "=A1*2", "1.2.2016", "=A3+28", "01067", "+49 351 1234", "kiwi", "Grüße"};
  for (int32_t row = 0; row < 8; ++row) CellAt(sheet, 0, row + 1).SetContent(column0[row]);
  CellAt(sheet, 3, 1).SetContent("apfel");
  CellAt(sheet, 4, 1).SetContent("1");
  CellAt(sheet, 3, 2).SetContent("zitrone");
  CellAt(sheet, 4, 2).SetContent("2");
  CellAt(sheet, 3, 3).SetContent("kiwi");
  CellAt(sheet, 4, 3).SetContent("4");
  // Looks up A7 in D1:E3, where column D holds the words and column E their numbers; kiwi in D3
  // gives 4.
  CellAt(sheet, 1, 7).SetContent("=SVERWEIS(A7;D1:E3;2)");
  // B1 sums A1 and A2: 3.5 + 7 = 10.5.
  CellAt(sheet, 1, 1).SetContent("=SUMME(A1:A2)");
  CellAt(sheet, 1, 1).GetStyle().font = GetFont("Arial", 12, kBold | kItalic);
  CellAt(sheet, 1, 2).GetStyle().horizontal = kRight;
  // Cells G2, G4, up to G12 each get a bottom border with line styles 1 to 6.
  for (int style = 1; style <= 6; ++style) {
    CellAt(sheet, 6, 2 * style).SetContent("Linie");
    CellAt(sheet, 6, 2 * style).GetBorder(Edge::Bottom).lineStyle = style;
  }
  // A height of 0 hides row 5, and a width of 0 hides column index 5 further down.
  sheet.GetRow(5).SetHeight(0);
  sheet.GetRow(6).SetHeight(30);
  sheet.GetColumn(3).SetWidth(150);
  sheet.GetColumn(5).SetWidth(0);
  // C1 gets a formula loaded as unread; our own reader shows a syntax error there.
  LoadForeignFormula(*workbook, 2, 1, "MAX(A1:A2)");

  Sheet& second = workbook->AddSheet();
  second.SetName("Bilder");
  CellAt(second, 0, 1).SetContent("x");
  const std::string png = testing::MakePng(3, 2);
  auto picture = std::make_unique<Picture>();
  picture->fileName = "punkt.png";
  picture->data.assign(png.begin(), png.end());
  // The picture is anchored from B2 to D8 with zero offsets, and its width and height are set
  // separately.
  picture->from = {&CellAt(second, 1, 2), 0, 0};
  picture->to = {&CellAt(second, 3, 8), 0, 0};
  picture->width = 200;
  picture->height = 108;
  second.AddPicture(std::move(picture));
  return workbook;
}

// What a peer's copy of the workbook must still hold.
void ExpectSameWorkbook(Workbook& original, Workbook& copy, const std::string& peer) {
  // Labels every failure below with the peer's name.
  SCOPED_TRACE(peer);
  ASSERT_EQ(copy.GetSheetCount(), 2);
  Sheet& before = original.GetSheet(0);
  Sheet& after = copy.GetSheet(0);
  EXPECT_EQ(after.GetName(), "Daten");
  // Every filled cell of A1:E8 in the original must show the same text in the copy.
  for (int32_t row = 1; row <= 8; ++row)
    for (int32_t column = 0; column <= 4; ++column) {
      if (!before.FindCell(column, row)) continue;
      std::string shown = ShownAt(before, column, row);
      for (char& c : shown)
        if (c == ',') c = '.';  // a typed "3,5" is filed as 3.5
      if (column == 2 && row == 1) continue;  // ours shows "Syntax Error" there; the peer computes it
      EXPECT_EQ(ShownAt(after, column, row), shown) << column << "," << row;
    }
  // A3 and A4 must load as dates, not as plain numbers or text.
  EXPECT_EQ(CellAt(after, 0, 3).GetValue()->GetKind(), ValueKind::Date);
  EXPECT_EQ(CellAt(after, 0, 4).GetValue()->GetKind(), ValueKind::Date);
  EXPECT_EQ(CellAt(after, 1, 7).GetContentText(), "=SVERWEIS(A7;D1:E3;2)");
  EXPECT_EQ(CellAt(after, 1, 1).GetContentText(), "=SUMME(A1:A2)");
  EXPECT_EQ(CellAt(after, 2, 1).GetContentText(), "=MAX(A1:A2)");
  EXPECT_EQ(CellAt(after, 1, 1).GetStyle().font, GetFont("Arial", 12, kBold | kItalic));
  EXPECT_EQ(CellAt(after, 1, 2).GetStyle().horizontal, kRight);
  for (int style = 1; style <= 6; ++style)
    EXPECT_EQ(CellAt(after, 6, 2 * style).FindBorder(Edge::Bottom).lineStyle, style) << style;
  EXPECT_EQ(after.GetRowHeight(5), 0);
  EXPECT_EQ(after.GetRowHeight(6), 30);
  // A peer may round the width, so a difference of up to 1 passes; our own copy is checked exactly
  // in the first test.
  EXPECT_NEAR(after.FindColumnWidth(3), 150, 1);
  EXPECT_EQ(after.FindColumnWidth(5), 0);
  EXPECT_EQ(after.GetTabColour(), 0x0000FFu);

  Sheet& pictures = copy.GetSheet(1);
  EXPECT_EQ(pictures.GetName(), "Bilder");
  ASSERT_EQ(pictures.GetPictures().size(), 1u);
  const Picture& picture = *pictures.GetPictures()[0];
  // The picture must stay anchored at B2, and its image must still be the 3-pixel-wide test image.
  EXPECT_EQ(picture.from.cell->GetColumn(), 1);
  EXPECT_EQ(picture.from.cell->GetRow(), 2);
  EXPECT_NEAR(picture.width, 200, 1);
  EXPECT_NEAR(picture.height, 108, 1);
  EXPECT_EQ(picture.imageWidth, 3);
}

TEST(PeerRoundTrip, OurOwnFilesComeBackWhole) {
  auto workbook = EveryKindOfContent();
  auto loaded = testing::RoundTrip(*workbook);
  ASSERT_TRUE(loaded);
  ExpectSameWorkbook(*workbook, *loaded, "Tablyx");
  // Only our own reader shows the syntax error in C1, which ExpectSameWorkbook skips.
  EXPECT_EQ(ShownAt(loaded->GetSheet(0), 2, 1), kSyntaxError);
  EXPECT_EQ(loaded->GetSheet(0).FindColumnWidth(3), 150);
}

TEST(PeerRoundTrip, GnumericKeepsWhatWeWrite) {
  if (!Have("ssconvert")) GTEST_SKIP() << "ssconvert (gnumeric) is not installed";
  auto workbook = EveryKindOfContent();
  TempDir dir;
  const std::string book = dir.File("book.xlsx");
  ASSERT_TRUE(SaveXlsx(*workbook, book));

  // The peer computes the same values, the exact lookup and the date included.
  ASSERT_EQ(RunCommand("ssconvert --recalc -S " + Quote(book) + " " + Quote(dir.File("%n.csv"))), 0);
  std::istringstream lines(ReadBytes(dir.File("0.csv")));
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_GE(rows.size(), 7u);
  // A1 is 3.5, B1 is 3.5 + 7 = 10.5, and C1 is the larger of A1 and A2, which is 7.
  EXPECT_EQ(rows[0].substr(0, 10), "3.5,10.5,7") << rows[0];
  // Dates are dates there too, whatever way the peer prints them.
  EXPECT_EQ(rows[2].substr(0, 10), "2016/02/01") << rows[2];
  EXPECT_EQ(rows[3].substr(0, 10), "2016/02/29") << rows[3];
  // The leading zero survives, so the digits came through as text.
  EXPECT_EQ(rows[4].substr(0, 6), "01067,") << rows[4];
  EXPECT_EQ(rows[6].substr(0, 7), "kiwi,4,") << rows[6];

  const std::string copy = dir.File("copy.xlsx");
  ASSERT_EQ(RunCommand("ssconvert " + Quote(book) + " " + Quote(copy)), 0);
  std::string error;
  auto loaded = LoadXlsx(nullptr, copy, &error);
  // If loading fails, the message written to error is shown with the failed assertion.
  ASSERT_TRUE(loaded) << error;
  ExpectSameWorkbook(*workbook, *loaded, "Gnumeric");
}

TEST(PeerRoundTrip, LibreOfficeKeepsWhatWeWrite) {
  // Either command name may be present; if neither is, the name is empty and the test is skipped.
  std::string office = Have("soffice") ? "soffice" : Have("libreoffice") ? "libreoffice" : "";
  if (office.empty()) GTEST_SKIP() << "LibreOffice is not installed";
  auto workbook = EveryKindOfContent();
  TempDir dir;
  const std::string book = dir.File("book.xlsx");
  ASSERT_TRUE(SaveXlsx(*workbook, book));
  std::filesystem::create_directory(dir.File("out"));
  // A user profile inside the temporary directory keeps the run apart from the user's own
  // settings; the converted copy lands in out with the same file name.
  ASSERT_EQ(RunCommand(office + " -env:UserInstallation=file://" + dir.File("profile") +
                       " --headless --convert-to xlsx --outdir " + Quote(dir.File("out")) + " " + Quote(book)),
            0);
  std::string error;
  auto loaded = LoadXlsx(nullptr, dir.File("out/book.xlsx"), &error);
  ASSERT_TRUE(loaded) << error;
  ExpectSameWorkbook(*workbook, *loaded, "LibreOffice");
}

}  // namespace
}  // namespace tablyx
