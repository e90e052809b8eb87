// A workbook we write must open in a real peer: Gnumeric's ssconvert reads it
// and gives back sheet names, values and formulas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "io/xlsx/xlsx_writer.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/workbook.h"
#include "tests/io/temp_dir.h"
#include "tests/io/xlsx/zip_entries.h"

namespace tablyx {
namespace {

bool HaveSsconvert() { return std::system("command -v ssconvert > /dev/null 2>&1") == 0; }

int RunCommand(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

std::string Quote(const std::string& path) { return "'" + path + "'"; }

Cell& At(Sheet& sheet, int32_t column, int32_t row) { return sheet.GetRow(row).GetCell(column); }

TEST(SsconvertInterop, ReadsSheetNamesValuesAndFormulas) {
  if (!HaveSsconvert()) GTEST_SKIP() << "ssconvert (gnumeric) is not installed";
  Workbook workbook("Unbenannt");
  Sheet& numbers = workbook.GetActiveSheet();
  numbers.SetName("Zahlen");
  At(numbers, 0, 1).SetContent("3,5");
  At(numbers, 0, 2).SetContent("=A1*2");
  At(numbers, 0, 3).SetContent("=DURCHSCHNITT(A1:A2)");
  At(numbers, 0, 4).SetContent("=SUMME(A1:A3)+1");
  At(numbers, 1, 1).SetContent("Grüße");
  numbers.GetRow(2).SetHeight(30);
  numbers.SetTabColour(0x0000FF);
  Sheet& texts = workbook.AddSheet();
  texts.SetName("Text & Mehr");
  At(texts, 0, 1).SetContent("x  y");
  At(texts, 0, 1).GetStyle().font = GetFont("Arial", 12, kBold);
  At(texts, 1, 1).GetBorder(Edge::Bottom).lineStyle = 4;
  Sheet& again = workbook.AddSheet();
  again.SetName("Zahlen");
  At(again, 2, 3).SetContent("7");

  TempDir dir;
  const std::string book = dir.File("book.xlsx");
  ASSERT_TRUE(SaveXlsx(workbook, book));

  // One CSV per sheet, named by number and sheet name, with the formulas computed by the peer.
  ASSERT_EQ(RunCommand("ssconvert --recalc -S " + Quote(book) + " " + Quote(dir.File("%n-%s.csv"))), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.File("0-Zahlen.csv")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("1-Text & Mehr.csv")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("2-Zahlen (1).csv")));
  EXPECT_EQ(ReadBytes(dir.File("0-Zahlen.csv")), "3.5,Grüße\n7,\n5.25,\n16.75,\n");
  EXPECT_EQ(ReadBytes(dir.File("1-Text & Mehr.csv")), "\"x  y\"\n");
  EXPECT_EQ(ReadBytes(dir.File("2-Zahlen (1).csv")), "7\n");

  // The formulas themselves arrive: the peer writes them back in its own file.
  const std::string copy = dir.File("copy.xlsx");
  ASSERT_EQ(RunCommand("ssconvert " + Quote(book) + " " + Quote(copy)), 0);
  std::string sheet;
  for (const auto& entry : testing::ReadZipEntries(copy))
    if (entry.name == "xl/worksheets/sheet1.xml") sheet = entry.data;
  for (std::string_view formula : {"A1*2", "AVERAGE(A1:A2)", "SUM(A1:A3)"})
    EXPECT_NE(sheet.find(formula), std::string::npos) << formula << " in " << sheet;
}

}  // namespace
}  // namespace tablyx
