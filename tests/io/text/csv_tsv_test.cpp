/*
 * Tests writing sheets as CSV and TSV and reading them back. Writing ends every cell of a row with
 * a separator: ";" in CSV, with fields quoted when they hold a separator, quote or line break, and
 * a tab in TSV, where tabs and line breaks become spaces. Rows run from 1 to the last used row,
 * gaps become empty lines, and formulas are written as their values. CSV must give every text back
 * unchanged. Loads must fail with a German message for missing files, folders, devices, over-long
 * fields and exhausted memory, and a failed save keeps the old file and leaves nothing else.
 */
#include "io/text/csv_tsv.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <new>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/cell.h"
#include "model/model_observer.h"
#include "model/row.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "io/text/text_reader.h"
#include "tests/io/temp_dir.h"

namespace tablyx {
namespace {

// A cell to fill: zero-based column, a row where 1 is the first line written, and its content.
struct Entry {
  int32_t column;
  int32_t row;
  std::string text;
};

// The shown text of a cell, "<none>" when it does not exist.
std::string Shown(const Sheet& sheet, int32_t column, int32_t row) {
  const Cell* cell = sheet.FindCell(column, row);
  return cell ? std::string(cell->GetDisplayText()) : "<none>";
}

void Fill(Sheet& sheet, const std::vector<Entry>& entries) {
  // GetRow and GetCell create what is missing, so exactly the listed cells and their rows come to
  // exist.
  for (const Entry& e : entries) sheet.GetRow(e.row).GetCell(e.column).SetContent(e.text);
}

// Tabs, spaces and plain text stay bare; only a semicolon, quote, CR or LF forces quotes, and
// inner quotes are doubled, e.g. a"b;c becomes "a""b;c".
TEST(QuoteCsvField, QuotesOnlyWhatTheReaderWouldSplit) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"abc", "abc"},
      {" a\tb ", " a\tb "},
      {"a\"b;c", "\"a\"\"b;c\""},
      {"x;y", "\"x;y\""},
      {"\"", "\"\"\"\""},
      {"a\nb", "\"a\nb\""},
      {"a\rb", "\"a\rb\""},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(QuoteCsvField(text), quoted) << text;
}

TEST(SaveText, WritesEveryRowUpToTheLast) {
  const struct {
    const char* name;
    std::vector<Entry> cells;
    std::string csv;
    std::string tsv;
  } cases[] = {
      {"no rows", {}, "", ""},
      {"gap row and quoted separator",
       {{0, 1, "1"}, {1, 1, "x;y"}, {0, 3, "2"}},
       "1;\"x;y\";\r\n\r\n2;\r\n",
       "1\tx;y\t\r\n\r\n2\t\r\n"},
      {"missing cells before the last column", {{2, 1, "x"}}, ";;x;\r\n", "\t\tx\t\r\n"},
      {"quote", {{0, 1, "a\"b"}}, "\"a\"\"b\";\r\n", "a\"b\t\r\n"},
      {"tab", {{0, 1, "a\tb"}}, "a\tb;\r\n", "a b\t\r\n"},
      {"line breaks", {{0, 1, "a\r\nb"}, {1, 1, "c\nd"}}, "\"a\r\nb\";\"c\nd\";\r\n", "a  b\tc d\t\r\n"},
      {"formula writes its value", {{0, 1, "=1+1"}}, "2;\r\n", "2\t\r\n"},
      {"empty cell and missing cell alike", {{0, 1, ""}, {2, 1, "z"}}, ";;z;\r\n", "\t\tz\t\r\n"},
  };
  // Each case saves the same sheet both ways into a fresh folder.
  for (const auto& c : cases) {
    TempDir dir;
    Workbook workbook("t");
    Fill(workbook.GetActiveSheet(), c.cells);
    ASSERT_TRUE(SaveCsv(workbook.GetActiveSheet(), dir.File("a.csv")));
    ASSERT_TRUE(SaveTsv(workbook.GetActiveSheet(), dir.File("a.tsv")));
    EXPECT_EQ(ReadBytes(dir.File("a.csv")), c.csv) << c.name;
    EXPECT_EQ(ReadBytes(dir.File("a.tsv")), c.tsv) << c.name;
  }
}

// Saving far-off cells must not create the empty rows and cells it writes around them.
TEST(SaveText, CreatesNoRowsOrCellsForFarPositions) {
  TempDir dir;
  Workbook workbook("t");
  Sheet& sheet = workbook.GetActiveSheet();
  Fill(sheet, {{0, 1, "a"}, {300000, 2, "b"}, {0, 2000000, "c"}});
  size_t cells = sheet.GetCellCount();
  ASSERT_TRUE(SaveCsv(sheet, dir.File("far.csv")));
  EXPECT_EQ(sheet.GetCellCount(), cells);
  EXPECT_EQ(sheet.FindRow(3), nullptr);
  EXPECT_EQ(sheet.FindRow(1999999), nullptr);
  ASSERT_NE(sheet.FindRow(2), nullptr);
  EXPECT_FALSE(sheet.FindRow(2)->HasCell(299999));
  // Column 300000 is preceded by 300000 empty fields, each ended by ";".
  std::string expected = "a;\r\n" + std::string(300000, ';') + "b;\r\n";
  // Rows 3 to 1999999 are empty lines.
  for (int i = 3; i < 2000000; ++i) expected += "\r\n";
  expected += "c;\r\n";
  EXPECT_EQ(ReadBytes(dir.File("far.csv")), expected);
}

// The formulas read a range down to row 40000, but the sheet's last row stays 2, so only two lines
// are written, each showing the formula's result 0.
TEST(SaveText, WritesNoRowsForWhatOnlyALargeRangeReads) {
  TempDir dir;
  Workbook workbook("t");
  Fill(workbook.GetActiveSheet(), {{0, 1, "=SUMME(B1:CW40000)"}, {0, 2, "=DURCHSCHNITT(B1:CW40000)"}});
  ASSERT_TRUE(SaveCsv(workbook.GetActiveSheet(), dir.File("a.csv")));
  ASSERT_TRUE(SaveTsv(workbook.GetActiveSheet(), dir.File("a.tsv")));
  EXPECT_EQ(ReadBytes(dir.File("a.csv")), "0;\r\n0;\r\n");
  EXPECT_EQ(ReadBytes(dir.File("a.tsv")), "0\t\r\n0\t\r\n");
}

// Each text is written both across row 1 and down column 0, so it is checked between fields, at a
// line's end and alone on a line.
TEST(TextRoundTrip, EveryCellTextSurvivesCsv) {
  const std::vector<std::string> texts = {
      "plain", "x;y", "\"quoted\"", "a\"b", "\"", ";", "zwei\r\nZeilen", "nur\nLF", "nur\rCR",
      " Leerzeichen ", "Tab\tin der Mitte", "Größe ß", "\"a\";\"b\"", "",
  };
  TempDir dir;
  Workbook written("t");
  for (size_t i = 0; i < texts.size(); ++i) {
    written.GetActiveSheet().GetRow(1).GetCell(static_cast<int32_t>(i)).SetContent(texts[i]);
    written.GetActiveSheet().GetRow(static_cast<int32_t>(i) + 2).GetCell(0).SetContent(texts[i]);
  }
  std::string path = dir.File("r.csv");
  ASSERT_TRUE(SaveCsv(written.GetActiveSheet(), path));
  std::string error;
  std::unique_ptr<Workbook> read = LoadCsv(nullptr, path, &error);
  ASSERT_NE(read, nullptr) << error;
  const Sheet& sheet = read->GetActiveSheet();
  // A loaded workbook is named by its path.
  EXPECT_EQ(read->GetName(), path);
  // Row 1 plus one row per text from row 2 on: 14 texts give last row 15.
  EXPECT_EQ(sheet.GetLastRow(), static_cast<int32_t>(texts.size()) + 1);
  // Each written line ends with ";", so reading adds one empty cell.
  ASSERT_NE(sheet.FindRow(1), nullptr);
  EXPECT_EQ(sheet.FindRow(1)->GetLastColumn(), static_cast<int32_t>(texts.size()));
  EXPECT_EQ(Shown(sheet, static_cast<int32_t>(texts.size()), 1), "");
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(Shown(sheet, static_cast<int32_t>(i), 1), texts[i]) << i;
    EXPECT_EQ(Shown(sheet, 0, static_cast<int32_t>(i) + 2), texts[i]) << i;
  }
}

TEST(TextRoundTrip, RandomSheetsSurviveCsv) {
  // Texts built from the characters that matter to quoting and line ends, at
  // random places, written and read back.
  const std::string_view pieces[] = {";", "\"", "\r", "\n", "\r\n", "a", "ä", " ", "\t", "\"\""};
  // A fixed seed makes every run build the same 40 sheets.
  std::mt19937 random(20261212);
  TempDir dir;
  std::string path = dir.File("z.csv");
  for (int round = 0; round < 40; ++round) {
    Workbook written("t");
    Sheet& sheet = written.GetActiveSheet();
    std::map<std::pair<int32_t, int32_t>, std::string> texts;
    // n counts down from 0 to 11 through 0, so each round sets 1 to 12 cells; a later write to the
    // same position replaces both the cell and the map entry.
    for (int n = random() % 12; n >= 0; --n) {
      std::string text;
      for (int k = random() % 6; k > 0; --k) text += pieces[random() % std::size(pieces)];
      int32_t row = 1 + random() % 5, column = random() % 4;
      sheet.GetRow(row).GetCell(column).SetContent(text);
      texts[{row, column}] = text;
    }
    ASSERT_TRUE(SaveCsv(sheet, path));
    std::unique_ptr<Workbook> read = LoadCsv(nullptr, path);
    ASSERT_NE(read, nullptr);
    // The number of rows read back must equal the written sheet's last row.
    EXPECT_EQ(read->GetActiveSheet().GetLastRow(), sheet.GetLastRow());
    for (const auto& [at, text] : texts) {
      EXPECT_EQ(Shown(read->GetActiveSheet(), at.second, at.first), text) << "round " << round;
    }
  }
}

// TSV has no quoting, so a tab and each of CR and LF become one space, while quotes and semicolons
// pass as they are.
TEST(TextRoundTrip, TsvTurnsTabsAndLineBreaksIntoSpaces) {
  TempDir dir;
  Workbook written("t");
  Fill(written.GetActiveSheet(), {{0, 1, "a\tb"}, {1, 1, "c\r\nd"}, {0, 2, "\"q\";"}});
  std::string path = dir.File("r.tsv");
  ASSERT_TRUE(SaveTsv(written.GetActiveSheet(), path));
  std::unique_ptr<Workbook> read = LoadTsv(nullptr, path);
  ASSERT_NE(read, nullptr);
  const Sheet& sheet = read->GetActiveSheet();
  EXPECT_EQ(sheet.GetLastRow(), 2);
  EXPECT_EQ(Shown(sheet, 0, 1), "a b");
  EXPECT_EQ(Shown(sheet, 1, 1), "c  d");
  // The trailing tab of each line yields one empty cell after the last.
  EXPECT_EQ(Shown(sheet, 2, 1), "");
  EXPECT_EQ(Shown(sheet, 0, 2), "\"q\";");
}

// The message names the path and the cause; passing no error pointer is allowed.
TEST(TextFiles, ReportLoadFailures) {
  TempDir dir;
  std::string error;
  EXPECT_EQ(LoadCsv(nullptr, dir.File("fehlt.csv"), &error), nullptr);
  EXPECT_NE(error.find(dir.File("fehlt.csv")), std::string::npos) << error;
  EXPECT_NE(error.find("nicht gefunden"), std::string::npos) << error;
  error.clear();
  EXPECT_EQ(LoadTsv(nullptr, dir.Path(), &error), nullptr);
  EXPECT_NE(error.find("Verzeichnis"), std::string::npos) << error;
  EXPECT_EQ(LoadCsv(nullptr, dir.Path()), nullptr);  // no message wanted
}

TEST(TextFiles, EndlessOrHugeInputIsRefusedWithinBoundedMemory) {
  TempDir dir;
  std::string error;
  // A device never ends its line: refused before it is read.
  symlink("/dev/zero", dir.File("null.csv").c_str());
  EXPECT_EQ(LoadCsv(nullptr, dir.File("null.csv"), &error), nullptr);
  EXPECT_EQ(error, "Die Datei „" + dir.File("null.csv") +
                       "“ kann nicht gelesen werden: Sie ist keine gewöhnliche Datei, sondern ein Gerät.");
  // One field beyond the limit, as a file cut from /dev/zero would give.
  std::string path = dir.Write("lang.csv", "a;b\r\n" + std::string(kMaxFieldBytes + 1, 'x') + "\r\n");
  EXPECT_EQ(LoadCsv(nullptr, path, &error), nullptr);
  EXPECT_EQ(error, "Die Datei „" + path + "“ kann nicht gelesen werden: Sie enthält ein Feld, das länger als 32 MiB ist.");
  // A field of the limit itself, quoted across lines, is read.
  path = dir.Write("grenze.csv", "\"" + std::string(kMaxFieldBytes - 2, '\n') + "\"");
  auto workbook = LoadCsv(nullptr, path, &error);
  ASSERT_NE(workbook, nullptr) << error;
  // The newlines stay inside the one quoted field of row 1, so there is no row 2.
  EXPECT_EQ(Shown(workbook->GetActiveSheet(), 0, 2), "<none>");

  // A pipe is read once, as it comes.
  std::string fifo = dir.File("pipe.tsv");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  pid_t writer = fork();
  if (writer == 0) {
    // Opening the pipe for writing blocks until LoadTsv opens it for reading, so both sides meet.
    FILE* out = std::fopen(fifo.c_str(), "w");
    if (out) std::fputs("1\t2\n3\t4\n", out);
    _exit(out && std::fclose(out) == 0 ? 0 : 1);
  }
  auto piped = LoadTsv(nullptr, fifo, &error);
  int status = 0;
  waitpid(writer, &status, 0);
  ASSERT_NE(piped, nullptr) << error;
  // Second line, second column: lines ended by LF alone are read.
  EXPECT_EQ(Shown(piped->GetActiveSheet(), 1, 2), "4");
}

// A window whose drawing runs out of memory at the first cell a load computes.
class ExhaustedWindow : public ModelObserver {
 public:
  // Throwing here makes memory run out during the load, at the first computed cell it reports.
  void CellChanged(Cell&) override { throw std::bad_alloc(); }
};

TEST(TextFiles, RunningOutOfMemoryIsToldNotThrown) {
  TempDir dir;
  std::string path = dir.Write("formeln.csv", "1;=A1+1\r\n2;=A2*3\r\n");
  ExhaustedWindow window;
  std::string error;
  // LoadCsv must turn the bad_alloc into nullptr and a message; without an observer the same file
  // loads.
  EXPECT_EQ(LoadCsv(&window, path, &error), nullptr);
  EXPECT_EQ(error, "Die Datei „" + path + "“ kann nicht gelesen werden: Nicht genügend Speicher.");
  EXPECT_NE(LoadCsv(nullptr, path, &error), nullptr);
}

TEST(TextFiles, WriteErrorMidwayKeepsTheOldFile) {
  TempDir dir;
  std::string path = dir.Write("alt.csv", "alter Inhalt\r\n");
  Workbook workbook("t");
  for (int32_t r = 1; r <= 2000; ++r) workbook.GetActiveSheet().GetRow(r).GetCell(0).SetContent("eine Zeile Text");
  // A file size limit makes the write fail after it has begun.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Without ignoring SIGXFSZ, going past the limit would kill the child instead of making the
    // write fail.
    signal(SIGXFSZ, SIG_IGN);
    // The 2000 lines of 18 bytes need 36000 bytes, so the write fails partway through.
    struct rlimit limit = {1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    bool saved = SaveCsv(workbook.GetActiveSheet(), path, &error);
    // Exits 0 only if the save failed and the message names the file.
    _exit(!saved && error.find("alt.csv") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The old content is intact and no stray file remains.
  EXPECT_EQ(ReadBytes(path), "alter Inhalt\r\n");
  EXPECT_EQ(dir.Listing(), "alt.csv");
}

// Mode 0640 must carry over to the replacing file, with no temporary file left.
TEST(TextFiles, SaveReplacesAFileAndKeepsItsPermissions) {
  TempDir dir;
  std::string path = dir.Write("a.tsv", "alt");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  Workbook workbook("t");
  Fill(workbook.GetActiveSheet(), {{0, 1, "neu"}});
  ASSERT_TRUE(SaveTsv(workbook.GetActiveSheet(), path));
  EXPECT_EQ(ReadBytes(path), "neu\t\r\n");
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.Listing(), "a.tsv");
}

}  // namespace
}  // namespace tablyx
