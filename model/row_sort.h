#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tablyx {

struct RowEntry;

// Orders entries by their last sort keys: visible before hidden, then by
// keyNumber, then by keyText (see CompareSortTexts), each of the two keys
// descending when asked; entries equal on all three keep their order. This
// is the order that stable sorts by text, then by number, then by the hidden
// flag give, done in one pass.
void SortRowEntries(std::vector<RowEntry>& rows, bool descending, bool ignoreCase);
// The same for entries given in another order than the one ties keep:
// ranks[i] is the place entry i held before.
void SortRowEntries(std::vector<RowEntry>& rows, std::span<const uint32_t> ranks, bool descending, bool ignoreCase);

}  // namespace tablyx
