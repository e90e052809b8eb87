/*
 * Tests ReadTextTable, which reads CSV or TSV bytes from a ByteSource into a sheet, by comparing
 * the shown text of every cell with an expected table. CheckReads runs each case through a
 * MemorySource at several piece sizes and two reader chunk sizes, so the same bytes arrive split
 * at different points. Contents flattens the sheet into rows of strings for that comparison.
 * Further tests check that formulas see cells filled later in the file, that a long input through
 * a tiny buffer still yields the right last cells, and that a failing source makes the read return
 * false.
 */
#include "io/text/text_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row from 1 to the last and every cell of it, as shown; a missing cell
// shows as "<none>".
Rows Contents(const Sheet& sheet) {
  Rows rows;
  // Rows are counted from 1 and columns from 0, as the tests address cells. A row the sheet lacks
  // still adds an empty vector, so gaps stay visible in the comparison.
  for (int32_t r = 1; r <= sheet.GetLastRow(); ++r) {
    std::vector<std::string> cells;
    if (const Row* row = sheet.FindRow(r)) {
      for (int32_t c = 0; c <= row->GetLastColumn(); ++c) {
        const Cell* cell = row->FindCell(c);
        cells.push_back(cell ? std::string(cell->GetDisplayText()) : "<none>");
      }
    }
    rows.push_back(cells);
  }
  return rows;
}

// One input and the table it must produce; name only labels a failing case.
struct ReadCase {
  const char* name;
  std::string bytes;
  Rows rows;
};

// Every case is read in pieces of several sizes, so that fields, quotes, CR LF
// and the byte-order mark also fall across the ends of reads.
void CheckReads(TextFormat format, const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    // A piece of 1 << 20 bytes hands the whole input over in one read, while 1, 2 and 5 split it
    // almost everywhere. Each piece size is paired with a 16-byte and a 1 MiB chunk, passed as
    // ReadTextTable's last argument.
    for (size_t piece : {size_t{1}, size_t{2}, size_t{5}, size_t{1} << 20}) {
      for (size_t chunk : {size_t{16}, size_t{1} << 20}) {
        // A fresh workbook for each run, so no cells from an earlier piece size remain in the
        // active sheet.
        Workbook workbook("t");
        MemorySource source(c.bytes, piece);
        ASSERT_TRUE(ReadTextTable(source, format, workbook.GetActiveSheet(), chunk));
        EXPECT_EQ(Contents(workbook.GetActiveSheet()), c.rows)
            << c.name << " (pieces of " << piece << ", chunk " << chunk << ")";
      }
    }
  }
}

TEST(ReadTextTable, SplitsCsvLinesAndFields) {
  // A separator at the end of a line adds an empty last cell, but a line end at the end of the
  // file adds no row.
  CheckReads(TextFormat::Csv, {
      {"empty file", "", {}},
      {"empty fields kept", "a;;b", {{"a", "", "b"}}},
      {"empty line gives one empty cell", "\r\n", {{""}}},
      {"trailing separator gives a last empty cell", "1;2;\r\n", {{"1", "2", ""}}},
      {"separator at the very end", "a;", {{"a", ""}}},
      {"CR, LF and CR LF all end a line", "a\rb\nc\r\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"two CRs are two lines", "a\r\rb", {{"a"}, {""}, {"b"}}},
      {"last line end adds no row", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
      {"spaces stay", " a ; b ", {{" a ", " b "}}},
      {"umlauts", "Größe;Maß\r\n", {{"Größe", "Maß"}}},
  });
}

TEST(ReadTextTable, UnquotesCsvFields) {
  // A quote only opens quoting at the start of a field. Inside quotes, a doubled quote gives one
  // quote, and separators and line ends are kept until a single quote closes the field. A quote
  // anywhere else is an ordinary character, so "ab\"c\"" stays whole.
  CheckReads(TextFormat::Csv, {
      {"quoted field at line end takes the separator", "\"x\"", {{"x"}}},
      {"quoted then separator", "\"x\";", {{"x", ""}}},
      {"separator inside quotes", "\"a;b\";c", {{"a;b", "c"}}},
      {"doubled quotes", "\"a\"\"b\"", {{"a\"b"}}},
      {"doubled quote before closing", "\"a\"\"\"", {{"a\""}}},
      {"empty quoted field", "\"\";x", {{"", "x"}}},
      {"quote inside a field is a character", "ab\"c\";x", {{"ab\"c\"", "x"}}},
      {"text after the closing quote is kept", "\"ab\"c;d", {{"abc", "d"}}},
      {"quotes after the closing one are characters", "\"a\"b\"c;d", {{"ab\"c", "d"}}},
      {"unclosed quote runs to the end", "\"abc", {{"abc"}}},
      {"line ends inside quotes stay as in the file", "\"a\r\nb\";c\r\nd", {{"a\r\nb", "c"}, {"d"}}},
      {"lone CR and LF inside quotes", "\"a\rb\nc\"", {{"a\rb\nc"}}},
      {"unclosed quote spans the following lines", "\"a\nb;c\r\n", {{"a\nb;c\r\n"}}},
  });
}

TEST(ReadTextTable, SplitsTsvWithoutQuoting) {
  // TSV has no quoting: every tab splits and quotes stay, so the tab inside the quotes still
  // yields two cells.
  CheckReads(TextFormat::Tsv, {
      {"empty file", "", {}},
      {"three tabs give four empty cells", "\t\t\t", {{"", "", "", ""}}},
      {"trailing tab", "a\tb\t\r\n", {{"a", "b", ""}}},
      {"quotes and semicolons are characters", "\"a\tb\";c", {{"\"a", "b\";c"}}},
      {"empty lines", "a\t\r\n\r\n\tb", {{"a", ""}, {""}, {"", "b"}}},
  });
}

TEST(ReadTextTable, RepairsEncodingAndSkipsByteOrderMark) {
  // Both formats run the same encoding cases. The mark is dropped only at the very start of the
  // input.
  for (TextFormat format : {TextFormat::Csv, TextFormat::Tsv}) {
    CheckReads(format, {
        {"byte-order mark at the start", "\xEF\xBB\xBF" "12", {{"12"}}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}},
        {"byte-order mark elsewhere stays", "a\n\xEF\xBB\xBF" "b", {{"a"}, {"\xEF\xBB\xBF" "b"}}},
        {"invalid bytes become U+FFFD", "a\xFF" "b\n\xC3", {{"a\xEF\xBF\xBD" "b"}, {"\xEF\xBF\xBD"}}},
        {"surrogate and overlong forms", "\xED\xA0\x80|\xC0\xAF", {{"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD|\xEF\xBF\xBD\xEF\xBF\xBD"}}},
        {"four-byte characters pass", "\xF0\x9F\x98\x80", {{"\xF0\x9F\x98\x80"}}},
    });
  }
}

TEST(ReadTextTable, EntersFieldsAsTyped) {
  // Formulas read cells further down: they must see the final contents.
  CheckReads(TextFormat::Csv, {
      {"quoted formula with separators", "\"=SUMME(1;2)\"", {{"3"}}},
      {"formula over rows below", "=A2+A3;=B2*2\r\n1;=A1\r\n2", {{"3", "6"}, {"1", "3"}, {"2"}}},
  });
  // Unquoted, the separator inside the formula splits it into two cells, and the second cell shows
  // the plain text "2)".
  Workbook workbook("t");
  MemorySource source("=SUMME(1;2)");
  ASSERT_TRUE(ReadTextTable(source, TextFormat::Csv, workbook.GetActiveSheet()));
  const Row* row = workbook.GetActiveSheet().FindRow(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetLastColumn(), 1);
  ASSERT_NE(row->FindCell(1), nullptr);
  EXPECT_EQ(row->FindCell(1)->GetDisplayText(), "2)");
}

TEST(ReadTextTable, HoldsOnlyTheUnfinishedField) {
  // 20,000 lines read through a 16-byte buffer: the buffer must not keep
  // finished lines, or this takes quadratic time.
  std::string bytes;
  // Each line has a plain field and a quoted field with a doubled quote, so quote handling also
  // falls across the 16-byte buffer edges.
  for (int i = 0; i < 20000; ++i) bytes += "abc;\"d\"\"e\"\r\n";
  bytes += "\"" + std::string(100000, 'x');  // one field longer than any buffer so far
  Workbook workbook("t");
  // Source pieces of 7 bytes against a 16-byte buffer, so reads seldom line up with line ends.
  MemorySource source(bytes, 7);
  ASSERT_TRUE(ReadTextTable(source, TextFormat::Csv, workbook.GetActiveSheet(), 16));
  const Sheet& sheet = workbook.GetActiveSheet();
  // There are 20,000 complete lines, and the unclosed quoted field becomes row 20001. Column 1 of
  // row 20000 is the unquoted form of the doubled-quote field.
  EXPECT_EQ(sheet.GetLastRow(), 20001);
  ASSERT_NE(sheet.FindCell(1, 20000), nullptr);
  ASSERT_NE(sheet.FindCell(0, 20001), nullptr);
  EXPECT_EQ(sheet.FindCell(1, 20000)->GetDisplayText(), "d\"e");
  EXPECT_EQ(sheet.FindCell(0, 20001)->GetDisplayText(), std::string(100000, 'x'));
}

// Serves whatever a fresh MemorySource over a short table gives on its first read, then fails with
// EIO on every later call, so the reader has data before the error.
class FailingSource : public ByteSource {
 public:
  ssize_t Read(char* buffer, size_t size) override {
    if (calls_++ > 0) {
      errno = EIO;
      return -1;
    }
    return MemorySource("a;b\r\nc").Read(buffer, size);
  }

 private:
  int calls_ = 0;
};

TEST(ReadTextTable, ReportsAFailingSource) {
  Workbook workbook("t");
  FailingSource source;
  // A read error after data has arrived must still make ReadTextTable return false.
  EXPECT_FALSE(ReadTextTable(source, TextFormat::Csv, workbook.GetActiveSheet()));
}

}  // namespace
}  // namespace tablyx
