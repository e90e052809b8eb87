// tablyx-convert writes whole workbooks as .xlsx and reads them back.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/wait.h>
#include <string>

#include "tests/io/temp_dir.h"
#include "tests/io/xlsx/zip_entries.h"

namespace tablyx {
namespace {

// Runs the converter through the shell with both paths in single quotes and all output discarded.
// The result is std::system's raw status, so callers use WEXITSTATUS when they need the exit code
// itself.
int Convert(const std::string& from, const std::string& to) {
  std::string command = "'" TABLYX_CONVERT "' '" + from + "' '" + to + "' > /dev/null 2>&1";
  return std::system(command.c_str());
}

TEST(ConvertXlsx, WritesAndReadsWorkbooks) {
  TempDir dir;
  std::string csv = dir.Write("in.csv", "Name;Wert\r\nabc;3,5\r\n=B2*2;\r\n");
  // The upper-case extension still yields a ZIP archive, as reading its entries shows.
  ASSERT_EQ(Convert(csv, dir.File("out.XLSX")), 0);
  auto entries = testing::ReadZipEntries(dir.File("out.XLSX"));
  ASSERT_EQ(entries.size(), 8u);
  std::string sheet = testing::EntryData(entries, "xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<v>3.5</v>"), std::string::npos) << sheet;
  // The formula is saved with parentheses around it.
  EXPECT_NE(sheet.find("<f>(B2*2)</f>"), std::string::npos) << sheet;

  ASSERT_EQ(Convert(dir.File("out.XLSX"), dir.File("back.csv")), 0);
  // Files carry "." in numbers, so the loaded number reads "3.5".
  EXPECT_EQ(ReadBytes(dir.File("back.csv")), "Name;Wert;\r\nabc;3.5;\r\n7;;\r\n");
}

TEST(ConvertXlsx, ADamagedWorkbookLeavesTheOutputAlone) {
  TempDir dir;
  std::string csv = dir.Write("in.csv", "1;2\r\n3;4\r\n");
  ASSERT_EQ(Convert(csv, dir.File("book.xlsx")), 0);
  std::string whole = ReadBytes(dir.File("book.xlsx"));
  std::string kept = dir.Write("kept.csv", "was schon da war\r\n");
  // Cuts the archive to a third, to nearly all of it, and to all but one byte. Each cut must fail
  // with exit status 3 and leave kept.csv as it was.
  for (size_t cut : {whole.size() / 3, whole.size() * 99 / 100, whole.size() - 1}) {
    std::string damaged = dir.Write("cut.xlsx", whole.substr(0, cut));
    EXPECT_EQ(WEXITSTATUS(Convert(damaged, kept)), 3) << cut;
    EXPECT_EQ(ReadBytes(kept), "was schon da war\r\n");
  }
}

TEST(ConvertXlsx, WarnsOfCellsOtherProgramsDrop) {
  TempDir dir;
  // "x" lands in column XFE, one beyond the widest other programs hold.
  std::string csv = dir.Write("wide.csv", "a" + std::string(16384, ';') + "x\r\n");
  // Standard error goes to a file so the warning text can be checked.
  std::string command = "'" TABLYX_CONVERT "' '" + csv + "' '" + dir.File("wide.xlsx") + "' 2> '" +
                        dir.File("warning.txt") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(ReadBytes(dir.File("warning.txt")).find("Warnung"), std::string::npos);
  std::string sheet = testing::EntryData(testing::ReadZipEntries(dir.File("wide.xlsx")), "xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("r=\"XFE1\""), std::string::npos);  // saved all the same

  std::string narrow = dir.Write("narrow.csv", "a;b\r\n");
  command = "'" TABLYX_CONVERT "' '" + narrow + "' '" + dir.File("narrow.xlsx") + "' 2> '" +
            dir.File("quiet.txt") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // A sheet of the usual width writes nothing to standard error.
  EXPECT_EQ(ReadBytes(dir.File("quiet.txt")), "");
}

}  // namespace
}  // namespace tablyx
