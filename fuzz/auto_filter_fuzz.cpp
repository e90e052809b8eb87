// Drives a sort and filter view and its popup with a random series of edits,
// sorts, clicks, filter steps and appended rows, and checks after each step
// that the view still shows every row of its block once, hidden rows last.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/filter_popup_model.h"
#include "model/sheet.h"

namespace {

using tablyx::AutoFilter;

// Reads the fuzz input one byte at a time; once it is used up every Next gives 0, so Step still
// runs on zeros.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  // Gives a value in [0, below); below must be positive.
  int Next(int below) { return Empty() ? 0 : data_[at_++] % below; }

 private:
  const uint8_t* data_;
  size_t size_, at_ = 0;
};

// Cell and popup texts mixing empty, numeric, special-number, letter and formula entries, so
// sorting and filtering meet every value kind.
constexpr std::string_view kTexts[] = {"", "0", "0.0", "1,5", "10", "2", "-3", "a", "A", "b", "NaN",
                                       "+Infinity", "Ä", "\uFF21", "\U0001F600", "=1/0", "=A2", "x"};

// Example: header row 2 and last row 5 need three entries whose storedRow values 3, 4 and 5 land
// on positions 0, 1 and 2, each once.
void Check(const AutoFilter& filter) {
  const auto& rows = filter.GetRowEntries();
  if (static_cast<int64_t>(rows.size()) != int64_t{filter.GetLastRow()} - filter.GetHeaderRow()) __builtin_trap();
  std::vector<bool> seen(rows.size());
  bool hiddenMet = false;
  for (const tablyx::RowEntry& entry : rows) {
    int64_t position = int64_t{entry.storedRow} - filter.GetHeaderRow() - 1;
    if (position < 0 || position >= static_cast<int64_t>(rows.size()) || seen[position]) __builtin_trap();
    seen[position] = true;
    // After the first hidden entry, every later one must be hidden too.
    if (hiddenMet && !entry.hidden) __builtin_trap();
    hiddenMet = hiddenMet || entry.hidden;
  }
}

void Step(tablyx::Sheet& sheet, AutoFilter& filter, Bytes& in) {
  // Gives -1 to 3, so -1 is among the columns used.
  int column = in.Next(5) - 1;
  switch (in.Next(6)) {
    case 0: sheet.GetRow(in.Next(26)).GetCell(column).SetContent(kTexts[in.Next(std::size(kTexts))]); break;
    case 1: filter.Sort(column, in.Next(4)); break;
    case 2: {
      tablyx::FilterPopupModel popup(filter, column);
      for (int clicks = in.Next(8); clicks > 0; --clicks) {
        // Clicks range over x from -3 to 252 and y from -20 to 362.
        popup.Click(in.Next(256) - 3, in.Next(256) + in.Next(128) - 20);
        if (in.Next(4) == 0) popup.TypeText(kTexts[in.Next(std::size(kTexts))]);
        if (in.Next(4) == 0) popup.Wheel(in.Next(7) - 3);
      }
      if (in.Next(2)) popup.Apply();
      break;
    }
    case 3: filter.AppendRow(); break;
    case 4: sheet.SetSelection(std::make_unique<tablyx::CellAddress>(sheet, column, in.Next(26))); break;
    // Writes back the filter's own state unchanged.
    case 5: filter.SetState(filter.GetState()); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  tablyx::Sheet sheet;
  // The block starts on row 0 to 3 and spans 0 to 15 further rows.
  int firstRow = in.Next(4);
  sheet.SetAutoFilter(std::make_unique<AutoFilter>(
      sheet, tablyx::CellRange(sheet, in.Next(3), firstRow, in.Next(4), firstRow + in.Next(16))));
  AutoFilter& filter = *sheet.GetAutoFilter();
  // At most 64 steps, with the invariants checked after each.
  for (int steps = 0; steps < 64 && !in.Empty(); ++steps) {
    Step(sheet, filter, in);
    Check(filter);
  }
  return 0;
}
