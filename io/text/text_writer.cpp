/*
 * Writes a sheet as CSV or TSV text into a SafeFileWriter, using each cell's shown text. A CSV
 * field that holds a separator, a quote or a line end is quoted, with its quotes doubled; in a TSV
 * field those bytes become spaces instead. Missing rows and cells are written as runs of CR LF or
 * separators through Repeat, so only the rows and cells that exist are visited.
 */
#include "io/text/text_writer.h"

#include <array>
#include <cstdint>

#include "io/safe_file.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

constexpr std::array<bool, 256> MarkBytes(std::string_view bytes) {
  std::array<bool, 256> marks{};
  for (char c : bytes) marks[static_cast<unsigned char>(c)] = true;
  return marks;
}

constexpr auto kCsvQuoted = MarkBytes(";\"\r\n");
constexpr auto kTsvReplaced = MarkBytes("\t\r\n");

size_t FindMarked(std::string_view text, const std::array<bool, 256>& marks, size_t from = 0) {
  for (size_t i = from; i < text.size(); ++i)
    if (marks[static_cast<unsigned char>(text[i])]) return i;
  return std::string_view::npos;
}

void AppendCsvField(SafeFileWriter& out, std::string_view text) {
  if (FindMarked(text, kCsvQuoted) == std::string_view::npos) {
    out.Append(text);
    return;
  }
  out.Put('"');
  // Each pass writes the text up to and including a quote, then a second quote to double it, so
  // a"b becomes "a""b".
  for (size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
    out.Append(text.substr(0, quote + 1));
    out.Put('"');
    text.remove_prefix(quote + 1);
  }
  out.Append(text);
  out.Put('"');
}

// A TSV field cannot hold its separator or a line end: they become spaces.
void AppendTsvField(SafeFileWriter& out, std::string_view text) {
  for (size_t at; (at = FindMarked(text, kTsvReplaced)) != std::string_view::npos;) {
    out.Append(text.substr(0, at));
    out.Put(' ');
    text.remove_prefix(at + 1);
  }
  out.Append(text);
}

}  // namespace

std::string QuoteCsvField(std::string_view text) {
  if (FindMarked(text, kCsvQuoted) == std::string_view::npos) return std::string(text);
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  for (char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

void WriteTextTable(const Sheet& sheet, TextFormat format, SafeFileWriter& out) {
  const bool csv = format == TextFormat::Csv;
  const char separator[1] = {SeparatorOf(format)};
  const std::string_view separatorText(separator, 1);
  const int32_t lastRow = sheet.GetLastRow();
  int64_t rowsWritten = 0;
  // Rows and cells that do not exist are only counted, never created, so a
  // far-away last row costs no memory.
  sheet.ForEachRow([&](const Row& row) {
    int32_t index = row.GetIndex();
    if (index < 1 || index > lastRow) return;
    // Fills the gap since the last written row with empty lines: after row 2, row 5 adds 5 - 1 - 2
    // = 2 line ends, for rows 3 and 4.
    out.Repeat("\r\n", static_cast<uint64_t>(index - 1 - rowsWritten));
    const int32_t lastColumn = row.GetLastColumn();
    int64_t next = 0;
    row.ForEachCell([&](const Cell& cell) {
      int32_t column = cell.GetColumn();
      if (column < 0 || column > lastColumn) return;
      // Writes the empty fields before this cell as bare separators, because every written cell
      // also ends with its own separator.
      out.Repeat(separatorText, static_cast<uint64_t>(column - next));
      if (csv) {
        AppendCsvField(out, cell.GetDisplayText());
      } else {
        AppendTsvField(out, cell.GetDisplayText());
      }
      out.Put(separator[0]);
      next = int64_t{column} + 1;
    });
    // Pads the row with separators up to its last column, so each line holds lastColumn + 1 of
    // them.
    out.Repeat(separatorText, static_cast<uint64_t>(int64_t{lastColumn} + 1 - next));
    out.Append("\r\n");
    rowsWritten = index;
  });
  if (lastRow > rowsWritten) out.Repeat("\r\n", static_cast<uint64_t>(lastRow - rowsWritten));
}

}  // namespace tablyx
