#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace tablyx {

// The installed font families the font-name picker offers: every "@"
// removed, each name once, sorted without regard to case and numbered from 1.
class FontList {
 public:
  explicit FontList(const std::vector<std::string>& families);

  const std::vector<std::string>& Names() const { return names_; }
  int Count() const { return static_cast<int>(names_.size()); }
  // 1 for the first name; 0 for a name that is not in the list.
  int PositionOf(const std::string& name) const;

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> positions_;
};

// Built on first use from the fonts the system has, once per process, with
// each family's 14-point font already in the font cache for the list.
const FontList& SystemFontList();

}  // namespace tablyx
