#include "io/xlsx/read/styles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "io/xlsx/read/file_texts.h"
#include "model/cell.h"

namespace tablyx {

namespace {

// The depth of each element of styleSheet/fonts/font/b: a list (fonts,
// borders, cellXfs), one of its entries (font, border, xf), and what an entry
// holds (b, sz, left, alignment ...).
enum StylesDepth : int { kStyleSheetDepth = 1, kListDepth, kEntryDepth, kEntryPartDepth };

constexpr int kMaxFontSize = 409;  // the largest size spreadsheet programs offer

// A flag element such as <b/>, <b val="0"/> or <u val="none"/>.
bool FlagIsOn(const XmlAttributes& attributes) {
  bool found = false;
  std::string_view value = attributes.Get("val", &found);
  if (!found) return true;
  return !(value == "0" || value == "false" || value == "none" || value == "off");
}

// The nearest of our six lines: 1 dotted, 2 short dashes, 3 dashes, 4 thin,
// 5 medium, 6 double.
int LineStyleOf(std::string_view style) {
  if (style.empty() || style == "none") return 0;
  if (style == "dotted") return 1;
  if (style == "hair") return 2;
  if (style == "medium" || style == "thick") return 5;
  if (style == "double") return 6;
  if (style.find("ash") != std::string_view::npos) return 3;  // dashed, dashDot, mediumDashed, slantDashDot ...
  return 4;  // thin, and every kind of line not known here
}

int FontSizeOf(std::string_view text) {
  double size = 0;
  if (!ParseDecimal(text, size) || !std::isfinite(size)) return 10;
  size = std::trunc(size);
  if (size <= 0) return 10;
  return size > kMaxFontSize ? kMaxFontSize : static_cast<int>(size);
}

int8_t HorizontalOf(std::string_view value) {
  // An absent attribute means "general", the alignment that right-aligns
  // numbers; reading it as left would turn every number in a saved file left.
  if (value.empty() || value == "general") return kGeneral;
  if (value == "center") return kCentre;
  if (value == "right") return kRight;
  return kLeft;
}

int8_t VerticalOf(std::string_view value) {
  if (value == "center") return kMiddle;
  if (value == "top") return kTop;
  return kBottom;
}

// The built-in formats of dates; 18 to 21 are times of day, which no date holds.
bool IsBuiltInDateFormat(uint32_t id) { return (id >= 14 && id <= 17) || id == 22; }

}  // namespace

bool IsDateFormatCode(std::string_view code) {
  bool dayOrYear = false;
  for (size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (c == '"') {
      size_t close = code.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (c == '\\') {
      ++i;
    } else if (c == '[') {
      size_t close = code.find(']', i + 1);
      if (close == std::string_view::npos) return false;
      i = close;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      char lower = static_cast<char>(c | 0x20);
      if (lower != 'd' && lower != 'm' && lower != 'y') return false;
      dayOrYear |= lower != 'm';
    }
  }
  return dayOrYear;
}

const CellFormat* StyleSheet::FindFormat(std::string_view s, bool present) const {
  if (!present) return formats.empty() ? nullptr : &formats[0];
  uint32_t index = 0;
  if (!ParseIndex(s, index) || index >= formats.size()) return nullptr;
  return &formats[index];
}

void StylesReader::StartElement(std::string_view name, const XmlAttributes& attributes) {
  ++depth_;
  if (depth_ == kListDepth) {
    list_ = name == "numFmts" ? List::kNumberFormats : name == "fonts" ? List::kFonts
          : name == "borders" ? List::kBorders : name == "cellXfs" ? List::kFormats : List::kNone;
    return;
  }
  if (list_ == List::kNone) return;
  if (depth_ == kEntryDepth) {
    inEntry_ = true;
    switch (list_) {
      case List::kNumberFormats: {
        uint32_t id = 0;
        if (name == "numFmt" && ParseIndex(attributes.Get("numFmtId"), id) && IsDateFormatCode(attributes.Get("formatCode")))
          dateFormatIds_.push_back(id);
        break;
      }
      case List::kFonts:
        font_ = FontDraft{};
        break;
      case List::kBorders:
        border_ = {};
        break;
      case List::kFormats: {
        CellFormat format;
        uint32_t index = 0;
        if (ParseIndex(attributes.Get("fontId"), index) && index < sheet_.fonts.size())
          format.font = sheet_.fonts[index];
        if (ParseIndex(attributes.Get("borderId"), index) && index < sheet_.borders.size())
          format.edges = sheet_.borders[index];
        if (ParseIndex(attributes.Get("numFmtId"), index))
          format.date = IsBuiltInDateFormat(index) ||
                        std::find(dateFormatIds_.begin(), dateFormatIds_.end(), index) != dateFormatIds_.end();
        sheet_.formats.push_back(format);
        break;
      }
      case List::kNone:
        break;
    }
    return;
  }
  if (depth_ != kEntryPartDepth || !inEntry_) return;
  switch (list_) {
    case List::kNumberFormats:
      break;
    case List::kFonts:
      if (name == "b") {
        if (FlagIsOn(attributes)) font_.flags |= kBold;
      } else if (name == "i") {
        if (FlagIsOn(attributes)) font_.flags |= kItalic;
      } else if (name == "u") {
        if (FlagIsOn(attributes)) font_.flags |= kUnderline;
      } else if (name == "strike") {
        if (FlagIsOn(attributes)) font_.flags |= kStrikeThrough;
      } else if (name == "sz") {
        font_.size = FontSizeOf(attributes.Get("val"));
      } else if (name == "name") {
        font_.face = std::string(attributes.Get("val"));
      }
      break;
    case List::kBorders: {
      int line = LineStyleOf(attributes.Get("style"));
      Edge edge;
      if (name == "left" || name == "start") edge = Edge::Left;
      else if (name == "right" || name == "end") edge = Edge::Right;
      else if (name == "top") edge = Edge::Top;
      else if (name == "bottom") edge = Edge::Bottom;
      else break;
      border_[static_cast<int>(edge)] = BorderLine{0, line};
      break;
    }
    case List::kFormats:
      if (name == "alignment") {
        CellFormat& format = sheet_.formats.back();
        format.horizontal = HorizontalOf(attributes.Get("horizontal"));
        format.vertical = VerticalOf(attributes.Get("vertical"));
      }
      break;
    case List::kNone:
      break;
  }
}

void StylesReader::EndElement(std::string_view) {
  if (depth_ == kEntryDepth && inEntry_) {
    if (list_ == List::kFonts) sheet_.fonts.push_back(GetFont(font_.face, font_.size, font_.flags));
    if (list_ == List::kBorders) sheet_.borders.push_back(border_);
    inEntry_ = false;
  }
  if (depth_ == kListDepth) list_ = List::kNone;
  --depth_;
}

StyleSheet ReadStyles(std::string_view xml) {
  StylesReader reader;
  XmlStream stream(reader);
  stream.Feed(xml.data(), xml.size());
  stream.Finish();
  return std::move(reader.Result());
}

void ApplyCellFormat(Cell& cell, const CellFormat& format, bool sheetMayHaveLines) {
  const CellStyle& current = std::as_const(cell).GetStyle();
  const CellStyle& plain = DefaultStyle();
  // A cell keeps no style of its own while it looks like every other.
  if (current.font != format.font || current.vertical != format.vertical ||
      current.horizontal != format.horizontal || current.fill != plain.fill ||
      current.textColour != plain.textColour) {
    CellStyle& style = cell.GetStyle();
    style.font = format.font;
    style.vertical = format.vertical;
    style.horizontal = format.horizontal;
    style.fill = plain.fill;
    style.textColour = plain.textColour;
  }
  for (Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) {
    const BorderLine& line = format.edges[static_cast<int>(edge)];
    // The sheet keeps only edges that carry something: writing "no line"
    // where none is stored would fill the edge store with blank records.
    if (line != BorderLine{} || (sheetMayHaveLines && cell.FindBorder(edge) != BorderLine{}))
      cell.GetBorder(edge) = line;
  }
}

}  // namespace tablyx
