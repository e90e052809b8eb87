/*
 * Turns raw family names into the picker's ordered list. Names are cleaned and deduplicated
 * through the map, then sorted with a case-folding comparison. The map is then rewritten with each
 * name's 1-based place.
 */
#include "features/font_list.h"

#include <algorithm>

#include "model/cell_style.h"
#include "platform/font.h"

namespace tablyx {
namespace {

constexpr int kListFontSize = 14;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

}  // namespace

FontList::FontList(const std::vector<std::string>& families) {
  for (std::string name : families) {
    std::erase(name, '@');
    // Duplicates are judged after '@' is removed, so '@Arial' and 'Arial' give one entry. The
    // placeholder 0 is overwritten after the sort.
    if (positions_.emplace(name, 0).second) names_.push_back(std::move(name));
  }
  // The sort is stable, so names that differ only in case keep the order the system gave them.
  std::stable_sort(names_.begin(), names_.end(), LessIgnoringCase);
  for (size_t i = 0; i < names_.size(); ++i) positions_[names_[i]] = static_cast<int>(i + 1);
}

int FontList::PositionOf(const std::string& name) const {
  auto it = positions_.find(name);
  return it == positions_.end() ? 0 : it->second;
}

const FontList& SystemFontList() {
  static const FontList list = [] {
    FontList fonts(platform::InstalledFontFamilies());
    for (const std::string& name : fonts.Names()) GetFont(name, kListFontSize, 0);
    return fonts;
  }();
  return list;
}

}  // namespace tablyx
