/*
 * Builds the styles part of one save. Fonts, borders and cell formats are each keyed by a text of
 * their settings, so a repeated combination returns its existing index and a new one gets the next
 * index, with its XML appended to that list's buffer. AddStyle ties the three together for a cell
 * and caches the resulting format index. Serialize puts the fixed first entries ahead of the
 * buffers and takes the counts from the maps.
 */
#include "io/xlsx/write/styles.h"

#include "io/xlsx/container/xml_writer.h"

namespace tablyx {

namespace {

constexpr std::string_view kStylesHead =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">\r\n";

constexpr std::string_view kFirstFont =
    "    <font>\r\n"
    "      <sz val=\"10\"/>\r\n"
    "      <name val=\"Arial\"/>\r\n"
    "      <family val=\"2\"/>\r\n"
    "    </font>\r\n";

constexpr std::string_view kFills =
    "  <fills count=\"1\">\r\n"
    "    <fill>\r\n"
    "      <patternFill patternType=\"none\"/>\r\n"
    "    </fill>\r\n"
    "  </fills>\r\n";

constexpr std::string_view kFirstBorder =
    "    <border>\r\n"
    "      <left/>\r\n"
    "      <right/>\r\n"
    "      <top/>\r\n"
    "      <bottom/>\r\n"
    "      <diagonal/>\r\n"
    "    </border>\r\n";

constexpr std::string_view kCellStyleXfs =
    "  <cellStyleXfs count=\"1\">\r\n"
    "    <xf applyProtection=\"1\" applyAlignment=\"1\" borderId=\"0\" applyFont=\"1\" fillId=\"0\" "
    "fontId=\"0\"/>\r\n"
    "  </cellStyleXfs>\r\n";

constexpr std::string_view kFirstFormat =
    "    <xf numFmtId=\"0\" applyProtection=\"1\" applyAlignment=\"1\" applyFont=\"1\" borderId=\"0\" "
    "fillId=\"0\" fontId=\"0\" xfId=\"0\">\r\n"
    "      <alignment shrinkToFit=\"0\" indent=\"0\" wrapText=\"0\" textRotation=\"0\" vertical=\"center\" "
    "horizontal=\"general\"/>\r\n"
    "      <protection hidden=\"0\"/>\r\n"
    "    </xf>\r\n";

constexpr std::string_view kStylesTail =
    "  <cellStyles count=\"1\">\r\n"
    "    <cellStyle name=\"Standard\" xfId=\"0\" builtinId=\"0\"/>\r\n"
    "  </cellStyles>\r\n"
    "  <dxfs count=\"0\"/>\r\n"
    "  <tableStyles count=\"0\"/>\r\n"
    "</styleSheet>\r\n";

constexpr int kDateFormatId = 164;  // the first id of a file's own formats
constexpr std::string_view kDateFormats =
    "  <numFmts count=\"1\">\r\n"
    "    <numFmt numFmtId=\"164\" formatCode=\"DD.MM.YYYY\"/>\r\n"
    "  </numFmts>\r\n";

// Our six lines by the format's names; the short dashes are nearest to
// "hair", which other programs draw as fine dashes.
std::string_view LineStyleName(int style) {
  // Style 4, 0 and any value not listed fall to "thin"; AddBorder never passes 0 here, since it
  // writes a 0 side with no line.
  switch (style) {
    case 1: return "dotted";
    case 2: return "hair";
    case 3: return "dashed";
    case 5: return "medium";
    case 6: return "double";
    default: return "thin";
  }
}

// Writes count, then the fixed first entry, then the appended ones, so count must include the
// fixed entry; the maps' sizes do.
void AppendList(std::string& out, std::string_view name, size_t count, std::string_view first,
                std::string_view rest) {
  out.append("  <").append(name).append(" count=\"");
  AppendDecimal(out, static_cast<int64_t>(count));
  out.append("\">\r\n").append(first).append(rest).append("  </").append(name).append(">\r\n");
}

}  // namespace

// Starts from the font pointer's address and folds in each other field by xor and multiplication
// with an odd 64-bit constant, then mixes the high bits down; equal keys, compared field by field,
// always hash alike.
size_t StyleTable::StyleKeyHash::operator()(const StyleKey& key) const {
  uint64_t h = reinterpret_cast<uintptr_t>(key.font);
  for (int64_t part : {int64_t{key.top}, int64_t{key.bottom}, int64_t{key.left}, int64_t{key.right},
                       int64_t{key.vertical}, int64_t{key.horizontal}, int64_t{key.date}})
    h = (h ^ static_cast<uint64_t>(part)) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

StyleTable::StyleTable() {
  // Index 0 of each list is the fixed entry; "0" and "B0" are keys no cell
  // produces, so cells number their fonts and formats from 1.
  fontMap_.emplace("0", 0);
  // All four sides 0 build exactly this key, so a cell with no lines gets the fixed border 0
  // without a new entry.
  borderMap_.emplace("0,0,0,0", 0);
  formatMap_.emplace("B0", 0);
}

int StyleTable::AddFont(std::string_view face, int size, int flags) {
  // The key reads "flags-size-face", e.g. "1-10-Arial"; it always holds a dash, so it never meets
  // the fixed key "0".
  std::string key = std::to_string(flags);
  key.append("-").append(std::to_string(size)).append("-").append(face);
  // The new index is the map's size taken before the insert: after the constructor that is 1, so
  // the first added font is 1.
  auto [it, inserted] = fontMap_.emplace(std::move(key), static_cast<int>(fontMap_.size()));
  if (!inserted) return it->second;
  XmlWriter xml(fonts_, 2);
  xml.Start("font");
  if (flags & kBold) xml.Start("b").End();
  if (flags & kItalic) xml.Start("i").End();
  if (flags & kUnderline) xml.Start("u").End();
  if (flags & kStrikeThrough) xml.Start("strike").End();
  xml.Start("sz").Attr("val", size).End();
  xml.Start("name").Attr("val", face).End();
  xml.Start("family").Attr("val", "2").End();
  xml.End();
  return it->second;
}

int StyleTable::AddBorder(int top, int bottom, int left, int right) {
  // The key lists bottom, left, top, right, unlike the parameters; any fixed order works as long
  // as it matches the constructor's "0,0,0,0".
  std::string key = std::to_string(bottom);
  key.append(",").append(std::to_string(left)).append(",").append(std::to_string(top)).append(",").append(
      std::to_string(right));
  auto [it, inserted] = borderMap_.emplace(std::move(key), static_cast<int>(borderMap_.size()));
  if (!inserted) return it->second;
  XmlWriter xml(borders_, 2);
  xml.Start("border");
  const std::pair<std::string_view, int> sides[] = {{"left", left}, {"right", right}, {"top", top}, {"bottom", bottom}};
  for (const auto& [side, style] : sides) {
    xml.Start(side);
    // A side of 0 is written as an empty element, meaning no line; only a drawn side gets a style
    // and a black colour.
    if (style != 0) {
      xml.Attr("style", LineStyleName(style));
      xml.Start("color").Attr("rgb", "FF000000").End();
    }
    xml.End();
  }
  xml.Start("diagonal").End();
  xml.End();
  return it->second;
}

int StyleTable::AddCellFormat(int border, int font, int vertical, int horizontal, bool date) {
  // Border, font, both alignments and the date flag all enter the key; it always holds "F", so it
  // never equals the fixed "B0".
  std::string key = "B" + std::to_string(border);
  key.append("F").append(std::to_string(font)).append("H").append(std::to_string(vertical)).append("V").append(
      std::to_string(horizontal));
  if (date) key.append("D");
  auto [it, inserted] = formatMap_.emplace(std::move(key), static_cast<int>(formatMap_.size()));
  if (!inserted) return it->second;
  // Set only when a new format is written, which covers every date key because each is new once;
  // Serialize then adds the date number format.
  dateUsed_ |= date;
  XmlWriter xml(formats_, 2);
  xml.Start("xf").Attr("numFmtId", date ? kDateFormatId : 0);
  if (date) xml.Attr("applyNumberFormat", "1");
  xml.Attr("applyProtection", "1")
      .Attr("applyAlignment", "1")
      .Attr("applyBorder", "1")
      .Attr("applyFont", "1")
      .Attr("borderId", border)
      .Attr("fillId", "0")
      .Attr("fontId", font)
      .Attr("xfId", "0");
  // Alignment 0 on both axes writes no alignment element; values other than those tested below add
  // no attribute.
  if (vertical != 0 || horizontal != 0) {
    xml.Start("alignment");
    if (vertical == 1) xml.Attr("vertical", "center");
    if (vertical == 2) xml.Attr("vertical", "top");
    if (horizontal == 1) xml.Attr("horizontal", "left");
    if (horizontal == 2) xml.Attr("horizontal", "center");
    if (horizontal == 3) xml.Attr("horizontal", "right");
    xml.End();
  }
  xml.End();
  return it->second;
}

int StyleTable::AddStyle(const CellStyle& style, int top, int bottom, int left, int right, bool date) {
  StyleKey key{style.font, top, bottom, left, right, style.vertical, style.horizontal, date};
  // Neighbouring cells often share a style, so the previous key is checked first; a lastIndex_ of
  // -1 means no earlier call.
  if (lastIndex_ >= 0 && key == lastKey_) return lastIndex_;
  auto it = styleCache_.find(key);
  int index;
  if (it != styleCache_.end()) {
    index = it->second;
  } else {
    int border = AddBorder(top, bottom, left, right);
    // A null font falls back to the default font here, while the cache key still holds the null
    // pointer.
    const FontSpec* font = style.font ? style.font : DefaultFont();
    int fontIndex = AddFont(font->face, font->size, font->flags);
    index = AddCellFormat(border, fontIndex, style.vertical, style.horizontal, date);
    styleCache_.emplace(key, index);
  }
  lastKey_ = key;
  lastIndex_ = index;
  return index;
}

std::string StyleTable::Serialize() const {
  std::string out;
  out.reserve(fonts_.size() + borders_.size() + formats_.size() + 2048);
  out.append(kXmlDeclaration).append(kStylesHead);
  // The number format list comes before the fonts, and it is present only when some format uses
  // the date id.
  if (dateUsed_) out.append(kDateFormats);
  AppendList(out, "fonts", fontMap_.size(), kFirstFont, fonts_);
  out.append(kFills);
  AppendList(out, "borders", borderMap_.size(), kFirstBorder, borders_);
  out.append(kCellStyleXfs);
  AppendList(out, "cellXfs", formatMap_.size(), kFirstFormat, formats_);
  out.append(kStylesTail);
  return out;
}

}  // namespace tablyx
