#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tablyx {

class AutoFilter;
struct ColumnFilter;

// The values a column's filter popup offers: each display text of the
// block's visible rows in that column and each text the settings name,
// once each; numbers first from smallest to largest, then the other texts
// A to Z without regard to case, ties in the order they were met.
std::vector<std::string> GatherFilterValues(const AutoFilter& filter, int32_t column, const ColumnFilter& settings);

}  // namespace tablyx
