#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tablyx {

// Hashes texts by their bytes, so a map keyed by std::string can be asked
// with a std::string_view without building a string first.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The filter settings of one column of an AutoFilter.
struct ColumnFilter {
  bool showAll = true;  // every value passes, whatever the map holds
  // A display text to whether it is checked. Rows whose text has no key keep
  // the hidden flag they had when the settings are applied.
  std::unordered_map<std::string, bool, TextHash, std::equal_to<>> checked;

  // How the check box of a value shows: showAll crosses every box.
  bool ShowsChecked(std::string_view text) const {
    if (showAll) return true;
    auto it = checked.find(text);
    return it != checked.end() && it->second;
  }
};

}  // namespace tablyx
