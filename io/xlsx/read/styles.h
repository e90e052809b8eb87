#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "io/xlsx/container/xml_stream.h"
#include "model/cell_style.h"

namespace tablyx {

class Cell;

// A cell format of the styles part, resolved to what a cell's style holds.
struct CellFormat {
  const FontSpec* font = DefaultFont();
  std::array<BorderLine, 4> edges{};  // by Edge: top, bottom, left, right
  int8_t vertical = kMiddle;
  int8_t horizontal = kGeneral;
  bool date = false;  // its number format shows numbers as dates
};

// The fonts, borders and cell formats of a styles part, by index.
struct StyleSheet {
  std::vector<const FontSpec*> fonts;
  std::vector<std::array<BorderLine, 4>> borders;
  std::vector<CellFormat> formats;
  // Days from the file's day 0 to ours (kDays1900To1904 in workbooks that
  // count their dates from 1904).
  int dateSerialOffset = 0;

  // The format a cell's s attribute names; a cell without s (present =
  // false) takes the first one. None when there is no such format.
  const CellFormat* FindFormat(std::string_view s, bool present) const;
};

// Reads the styles part as it streams past.
class StylesReader : public XmlHandler {
 public:
  void StartElement(std::string_view name, const XmlAttributes& attributes) override;
  void EndElement(std::string_view name) override;
  void Characters(std::string_view) override {}
  StyleSheet& Result() { return sheet_; }

 private:
  enum class List { kNone, kNumberFormats, kFonts, kBorders, kFormats };
  struct FontDraft {
    std::string face = "Arial";
    int size = 10;
    int flags = 0;
  };
  void EndFont();

  StyleSheet sheet_;
  std::vector<uint32_t> dateFormatIds_;  // the file's own formats that show dates
  int depth_ = 0;
  List list_ = List::kNone;
  bool inEntry_ = false;
  FontDraft font_;
  std::array<BorderLine, 4> border_{};
};

// Whether a number format code shows a date: made of the letters d, m and y
// alone (quoted text, escaped characters and [...] parts aside), with a d or y.
bool IsDateFormatCode(std::string_view code);

// The whole styles part at once.
StyleSheet ReadStyles(std::string_view xml);

// Copies a format into a cell's style, writing the edge lines into the
// records the cell shares with its neighbours.
// sheetMayHaveLines = false promises that no edge of the sheet carries a
// line yet, which spares looking them up.
void ApplyCellFormat(Cell& cell, const CellFormat& format, bool sheetMayHaveLines = true);

}  // namespace tablyx
