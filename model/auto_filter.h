#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/column_filter.h"
#include "model/range.h"

namespace tablyx {

class Cell;
class Sheet;

// One data row of a filtered block; the order of the entries is the order
// in which the block shows its rows.
struct RowEntry {
  int32_t storedRow = 0;  // the sheet row whose cells the entry shows
  bool hidden = false;
  std::string keyText;     // the text of the last sort
  double keyNumber = 0;    // the number of the last sort (see SortKey)
};

// Where a stored row of a filtered block shows and whether it is hidden.
struct StoredRowState {
  uint32_t entryIndex;  // display row - header row - 1
  bool hidden;
};

// What sorts, filter steps and AppendRow change, kept for undo.
struct AutoFilterState {
  std::vector<RowEntry> rows;  // without their sort keys
  std::vector<ColumnFilter> columns;
  int32_t lastRow = 0;
};

// Sort options: bit 0 descending, bit 1 letters A to Z without regard to case.
inline constexpr int kSortAscending = 2;
inline constexpr int kSortDescending = 3;

// A sheet's sort and filter view over a block whose first row is the header.
// It only changes which stored row each display row of the block shows: the
// stored cells never move, so dropping the view shows the stored order again.
// Every step puts visible entries before hidden ones, so hidden rows always
// take the last display rows of the block.
class AutoFilter {
 public:
  // The block of r on the sheet; its first row is the header row.
  AutoFilter(Sheet& sheet, const Range& r);
  AutoFilter(const AutoFilter&) = delete;
  AutoFilter& operator=(const AutoFilter&) = delete;

  CellRange& GetRange() { return block_; }
  const CellRange& GetRange() const { return block_; }
  Sheet& GetSheet() const { return *sheet_; }
  int32_t GetFirstColumn() const { return firstColumn_; }
  int32_t GetLastColumn() const { return lastColumn_; }
  int32_t GetLastRow() const { return lastRow_; }
  bool Contains(int32_t row, int32_t column) const;
  // The cell shown at a position (created when missing), or none for a
  // hidden row; outside the block the sheet's own cell.
  Cell* GetViewCell(int32_t row, int32_t column);
  // The same without creating anything, for painting.
  Cell* FindViewCell(int32_t row, int32_t column) const;
  // The sheet row shown at a position, none for a hidden row; outside the
  // block the row itself.
  std::optional<int32_t> GetStoredRow(int32_t row, int32_t column) const;
  int32_t GetHeaderRow() const { return headerRow_; }
  bool IsHeaderCell(int32_t row, int32_t column) const;
  // Orders the rows by the display texts of a column: visible before hidden,
  // then by SortKey, then by text, each way by the options; ties keep their
  // order.
  void Sort(int32_t column, int options);
  // The settings of a column of the block, or none outside it.
  ColumnFilter* GetColumnFilter(int32_t column);
  // The entry shown at a display row below the header, or none. Read only:
  // the entries must keep showing each row of the block once.
  const RowEntry* GetRowEntry(int32_t displayRow) const;
  // Takes the settings for a column and hides or shows each row whose text
  // they name; this column's settings alone decide, they do not combine with
  // other columns'.
  void ApplyColumnFilter(const ColumnFilter& settings, int32_t column);
  // Grows the block by the stored row below it and shows that row as the last
  // visible one; returns its display row. None when the block already ends at
  // the last row there is.
  std::optional<int32_t> AppendRow();

  AutoFilterState GetState() const;
  // Takes back a state this filter gave; a state of another block is ignored.
  void SetState(const AutoFilterState& state);

  const std::vector<RowEntry>& GetRowEntries() const { return rows_; }
  // The data rows in stored order, from headerRow + 1 to lastRow. Reading
  // cells in this order walks the sheet's memory front to back; in display
  // order, after a sort, nearly every read of a big block misses the cache.
  std::vector<StoredRowState> GetStoredOrder() const;
  int64_t GetEntryCount() const { return static_cast<int64_t>(rows_.size()); }

 private:
  // The index of the entry a display row below the header shows.
  std::optional<size_t> EntryIndex(int32_t displayRow) const;
  // A stored row's place among the block's data rows. The entries always
  // show each row from headerRow + 1 to lastRow once, in some order.
  size_t StoredPosition(int32_t storedRow) const;
  const RowEntry* EntryAt(int32_t row, int32_t column) const;

  Sheet* sheet_;
  CellRange block_;
  int32_t firstColumn_, headerRow_, lastColumn_, lastRow_;
  std::vector<RowEntry> rows_;
  std::vector<ColumnFilter> columns_;
};

}  // namespace tablyx
