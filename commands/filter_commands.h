#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tablyx {

class AutoFilter;
class Sheet;
struct ColumnFilter;

// The user's sort and filter steps, each one function so that undo can
// record it. None of them moves or changes a stored cell except
// AppendFilterRow, which stores the typed text.

// Removes the sheet's filter, or builds one over its selection (a single
// cell gives a header without data rows). True when the sheet has one after.
bool ToggleAutoFilter(Sheet& sheet);

// Orders the filter's rows by a column (kSortAscending or kSortDescending).
void SortFilterColumn(AutoFilter& filter, int32_t column, int options);

// Hands the settings to a column and hides the rows they leave out.
void ApplyFilterSettings(AutoFilter& filter, const ColumnFilter& settings, int32_t column);

// Text committed on a display row that shows no cell: the block grows by the
// stored row below it, the text goes into that row's cell at the column, and
// the display row of the new row is returned. None when the block already
// reaches the last row there is; then nothing changes.
std::optional<int32_t> AppendFilterRow(AutoFilter& filter, int32_t column, std::string_view text);

}  // namespace tablyx
