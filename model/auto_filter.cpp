/*
 * Keeps a sorted and filtered view of a sheet block as a permutation: rows_ holds one entry per
 * data row in display order, each naming the stored row it shows and whether it is hidden. Display
 * lookups go through EntryIndex. Sort and ApplyColumnFilter work in stored order through
 * GetStoredOrder, the inverse permutation, and map their results back by StoredPosition. GetState
 * and SetState copy the permutation, the column settings and the last row for undo, and SetState
 * takes only a state that again covers each row of the block once.
 */
#include "model/auto_filter.h"

#include <algorithm>
#include <limits>

#include "model/cell.h"
#include "model/row_sort.h"
#include "model/sheet.h"
#include "model/sort_key.h"

namespace tablyx {
namespace {

// A range's corners in order, whatever order it gives them in.
CellRange OrderedBlock(Sheet& sheet, const Range& r) {
  return CellRange(sheet, std::min(r.GetFirstColumn(), r.GetLastColumn()), std::min(r.GetFirstRow(), r.GetLastRow()),
                   std::max(r.GetFirstColumn(), r.GetLastColumn()), std::max(r.GetFirstRow(), r.GetLastRow()));
}

bool Visible(const RowEntry& entry) { return !entry.hidden; }

// FindCell creates nothing, so a missing cell reads as empty text.
std::string_view StoredText(const Sheet& sheet, int32_t row, int32_t column) {
  Cell* cell = sheet.FindCell(column, row);
  return cell ? cell->GetDisplayText() : std::string_view();
}

}  // namespace

AutoFilter::AutoFilter(Sheet& sheet, const Range& r)
    : sheet_(&sheet),
      block_(OrderedBlock(sheet, r)),
      firstColumn_(block_.GetFirstColumn()),
      headerRow_(block_.GetFirstRow()),
      lastColumn_(block_.GetLastColumn()),
      lastRow_(block_.GetLastRow()) {
  // There is one entry per row below the header, in stored order and all shown: a block of rows 3
  // to 7 gets entries for rows 4 to 7. The sizes are taken in 64 bits so a block reaching the
  // int32 limits cannot overflow.
  rows_.reserve(static_cast<size_t>(int64_t{lastRow_} - headerRow_));
  for (int64_t row = int64_t{headerRow_} + 1; row <= lastRow_; ++row)
    rows_.push_back(RowEntry{static_cast<int32_t>(row), false, {}, 0});
  columns_.resize(static_cast<size_t>(int64_t{lastColumn_} - firstColumn_ + 1));
}

bool AutoFilter::Contains(int32_t row, int32_t column) const {
  return firstColumn_ <= column && column <= lastColumn_ && headerRow_ <= row && row <= lastRow_;
}

bool AutoFilter::IsHeaderCell(int32_t row, int32_t column) const {
  return row == headerRow_ && firstColumn_ <= column && column <= lastColumn_;
}

// Display rows headerRow + 1 to lastRow map to entries 0 onward: with header 3, display row 5 is
// entry 1. The header row and rows outside the block give none.
std::optional<size_t> AutoFilter::EntryIndex(int32_t displayRow) const {
  if (displayRow <= headerRow_ || displayRow > lastRow_) return std::nullopt;
  return static_cast<size_t>(int64_t{displayRow} - headerRow_ - 1);
}

size_t AutoFilter::StoredPosition(int32_t storedRow) const {
  return static_cast<size_t>(int64_t{storedRow} - headerRow_ - 1);
}

const RowEntry* AutoFilter::EntryAt(int32_t row, int32_t column) const {
  if (column < firstColumn_ || column > lastColumn_) return nullptr;
  std::optional<size_t> index = EntryIndex(row);
  return index ? &rows_[*index] : nullptr;
}

std::optional<int32_t> AutoFilter::GetStoredRow(int32_t row, int32_t column) const {
  const RowEntry* entry = EntryAt(row, column);
  // Outside the block's columns, on the header row or below the block, a position shows its own
  // row.
  if (!entry) return row;
  if (entry->hidden) return std::nullopt;
  return entry->storedRow;
}

Cell* AutoFilter::GetViewCell(int32_t row, int32_t column) {
  std::optional<int32_t> stored = GetStoredRow(row, column);
  return stored ? &sheet_->GetRow(*stored).GetCell(column) : nullptr;
}

Cell* AutoFilter::FindViewCell(int32_t row, int32_t column) const {
  std::optional<int32_t> stored = GetStoredRow(row, column);
  return stored ? sheet_->FindCell(column, *stored) : nullptr;
}

std::vector<StoredRowState> AutoFilter::GetStoredOrder() const {
  // Inverts the permutation: the entry at display index i writes i at its stored row's place, so
  // order[p] tells where stored row headerRow + 1 + p shows.
  std::vector<StoredRowState> order(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i)
    order[StoredPosition(rows_[i].storedRow)] = {static_cast<uint32_t>(i), rows_[i].hidden};
  return order;
}

void AutoFilter::Sort(int32_t column, int options) {
  // The keys are read, and the entries rebuilt, in stored order; the ranks
  // keep ties in the order they showed in.
  std::vector<StoredRowState> order = GetStoredOrder();
  std::vector<RowEntry> entries(order.size());
  std::vector<uint32_t> ranks(order.size());
  for (size_t p = 0; p < order.size(); ++p) {
    RowEntry& entry = entries[p];
    entry.storedRow = headerRow_ + 1 + static_cast<int32_t>(p);
    entry.hidden = order[p].hidden;
    entry.keyText = sheet_->GetRow(entry.storedRow).GetCell(column).GetDisplayText();
    entry.keyNumber = SortKey(entry.keyText);
    ranks[p] = order[p].entryIndex;
  }
  SortRowEntries(entries, ranks, options & 1, options & 2);
  rows_ = std::move(entries);
}

ColumnFilter* AutoFilter::GetColumnFilter(int32_t column) {
  if (column < firstColumn_ || column > lastColumn_) return nullptr;
  return &columns_[static_cast<size_t>(int64_t{column} - firstColumn_)];
}

const RowEntry* AutoFilter::GetRowEntry(int32_t displayRow) const {
  std::optional<size_t> index = EntryIndex(displayRow);
  return index ? &rows_[*index] : nullptr;
}

// A row whose text the settings list is shown when its box is checked or showAll is set. Rows
// whose text is not listed keep their hidden state.
void AutoFilter::ApplyColumnFilter(const ColumnFilter& settings, int32_t column) {
  ColumnFilter* own = GetColumnFilter(column);
  if (!own) return;
  // Assignment is skipped when the filter's own settings are passed back in.
  if (own != &settings) *own = settings;
  std::vector<StoredRowState> order = GetStoredOrder();
  for (size_t p = 0; p < order.size(); ++p) {
    auto it = own->checked.find(StoredText(*sheet_, headerRow_ + 1 + static_cast<int32_t>(p), column));
    if (it != own->checked.end()) order[p].hidden = !(it->second || own->showAll);
  }
  for (RowEntry& entry : rows_) entry.hidden = order[StoredPosition(entry.storedRow)].hidden;
  // Moves visible entries first while keeping their display order among themselves.
  std::stable_partition(rows_.begin(), rows_.end(), Visible);
}

// The new entry goes before the first hidden one, so it becomes the last visible row. With header
// 3 and entries for rows 6 and 4, then hidden 7 and 5, stored row 8 goes in at index 2 and shows
// at display row 6.
std::optional<int32_t> AutoFilter::AppendRow() {
  if (lastRow_ == std::numeric_limits<int32_t>::max()) return std::nullopt;
  auto firstHidden = std::find_if(rows_.begin(), rows_.end(), [](const RowEntry& e) { return e.hidden; });
  int64_t index = firstHidden - rows_.begin();
  rows_.insert(firstHidden, RowEntry{lastRow_ + 1, false, {}, 0});
  ++lastRow_;
  block_ = CellRange(*sheet_, firstColumn_, headerRow_, lastColumn_, lastRow_);
  return static_cast<int32_t>(headerRow_ + 1 + index);
}

AutoFilterState AutoFilter::GetState() const {
  AutoFilterState state{{}, columns_, lastRow_};
  state.rows.reserve(rows_.size());
  // Sort keys are dropped; the next Sort reads them again.
  for (const RowEntry& entry : rows_) state.rows.push_back(RowEntry{entry.storedRow, entry.hidden, {}, 0});
  return state;
}

void AutoFilter::SetState(const AutoFilterState& state) {
  // The entries must show each row of the block once; sizes are what a state
  // of another block would get wrong.
  if (state.lastRow < headerRow_ || state.columns.size() != columns_.size() ||
      static_cast<int64_t>(state.rows.size()) != int64_t{state.lastRow} - headerRow_)
    return;
  std::vector<bool> seen(state.rows.size());
  // With the count already matching, every stored row lying in range and being seen once proves
  // that each row of the block is shown exactly once.
  for (const RowEntry& entry : state.rows) {
    int64_t position = int64_t{entry.storedRow} - headerRow_ - 1;
    if (position < 0 || position >= static_cast<int64_t>(seen.size()) || seen[position]) return;
    seen[position] = true;
  }
  rows_ = state.rows;
  columns_ = state.columns;
  lastRow_ = state.lastRow;
  block_ = CellRange(*sheet_, firstColumn_, headerRow_, lastColumn_, lastRow_);
}

}  // namespace tablyx
