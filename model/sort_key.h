#pragma once

#include <string_view>

namespace tablyx {

// The number a display text sorts by: its leading number ("1,5" gives 1).
// Every text that is no number, "" and "0.0" among them, gets +infinity and so
// ranks after all numbers; only the text "0" itself keeps the key 0.
double SortKey(std::string_view text);

// Orders two texts for sorting: below 0, 0 or above 0. With ignoreCase the
// letters A to Z match their lower-case forms (nothing else is folded); all
// other characters compare by their UTF-16 code units, as the window's text.
int CompareSortTexts(std::string_view a, std::string_view b, bool ignoreCase);

}  // namespace tablyx
