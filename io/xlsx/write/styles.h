#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/cell_style.h"

namespace tablyx {

// The styles part of one save ("xl/styles.xml"): fonts, borders and cell
// formats, each appended once per distinct combination and named by index.
class StyleTable {
 public:
  StyleTable();

  int AddFont(std::string_view face, int size, int flags);
  // Line styles of the four edges; every line is written as "thin".
  int AddBorder(int top, int bottom, int left, int right);
  // date: the format shows its number as a date (DD.MM.YYYY), so that other
  // programs see a date where we hold one.
  int AddCellFormat(int border, int font, int vertical, int horizontal, bool date = false);
  // AddBorder, AddFont and AddCellFormat for a cell's style and edge lines,
  // remembered per combination so a large sheet costs one look-up per cell.
  int AddStyle(const CellStyle& style, int top, int bottom, int left, int right, bool date = false);

  // The whole part.
  std::string Serialize() const;

 private:
  struct StyleKey {
    const FontSpec* font;
    int32_t top, bottom, left, right;
    int8_t vertical, horizontal;
    bool date;
    bool operator==(const StyleKey&) const = default;
  };
  struct StyleKeyHash {
    size_t operator()(const StyleKey& key) const;
  };

  std::unordered_map<std::string, int> fontMap_;
  std::unordered_map<std::string, int> borderMap_;
  std::unordered_map<std::string, int> formatMap_;
  // Serialised entries appended after the fixed first entry of each list.
  std::string fonts_, borders_, formats_;
  std::unordered_map<StyleKey, int, StyleKeyHash> styleCache_;
  StyleKey lastKey_{};
  int lastIndex_ = -1;
  bool dateUsed_ = false;
};

}  // namespace tablyx
