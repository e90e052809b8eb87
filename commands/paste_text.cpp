#include "commands/paste_text.h"

#include <algorithm>
#include <limits>
#include <string>

#include "commands/change_notice.h"
#include "commands/undo.h"
#include "formula/recalculation.h"
#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

constexpr int64_t kLastIndex = std::numeric_limits<int32_t>::max();

// The line without its CR of a CR LF pair.
std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

void PasteLine(Row& row, int32_t column, std::string_view line) {
  for (int64_t c = column; c <= kLastIndex; ++c) {
    const size_t tab = line.find('\t');
    row.GetCell(static_cast<int32_t>(c)).SetContent(line.substr(0, tab));
    if (tab == std::string_view::npos) return;
    line.remove_prefix(tab + 1);
  }
}

// The cells the text will fill: a row per line, a column per field of the
// widest line, cut at the sheet's last row and column.
Block PastedBlock(int32_t column, int32_t row, std::string_view text) {
  int64_t lines = 1, fields = 1, widest = 1;
  for (const char c : text) {
    if (c == '\n') {
      ++lines;
      fields = 1;
    } else if (c == '\t') {
      widest = std::max(widest, ++fields);
    }
  }
  const auto last = [](int32_t first, int64_t count) {
    return static_cast<int32_t>(std::min(int64_t{first} + count - 1, kLastIndex));
  };
  return {column, row, last(column, widest), last(row, lines)};
}

}  // namespace

void PasteText(Sheet& sheet, int32_t column, int32_t row, std::string_view text) {
  if (text.ends_with("\r\n")) text.remove_suffix(2);
  else if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.empty()) return;
  UndoCells undo(sheet, PastedBlock(column, row, text));
  EditBatch batch(sheet);
  for (int64_t r = row; r <= kLastIndex; ++r) {
    const size_t end = text.find('\n');
    Row& target = sheet.GetRow(static_cast<int32_t>(r));
    if (end == std::string_view::npos) {
      PasteLine(target, column, text);
      break;
    }
    PasteLine(target, column, WithoutCarriageReturn(text.substr(0, end)));
    text.remove_prefix(end + 1);
  }
  batch.Finish();
  NoteUserChange(sheet);
}

}  // namespace tablyx
