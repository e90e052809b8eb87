#include "commands/paste_text.h"

#include <limits>
#include <string>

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

}  // namespace

void PasteText(Sheet& sheet, int32_t column, int32_t row, std::string_view text) {
  if (text.ends_with("\r\n")) text.remove_suffix(2);
  else if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.empty()) return;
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
}

}  // namespace tablyx
