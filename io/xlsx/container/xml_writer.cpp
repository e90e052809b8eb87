/*
 * Escapes text and attribute values for workbook XML and writes elements in a fixed layout through
 * XmlWriter. AppendEscaped copies runs of bytes that need nothing unchanged and handles only the
 * bytes its table marks: XML specials become entities, controls take the _xHHHH_ form, and invalid
 * UTF-8 becomes U+FFFD. XmlWriter keeps a stack of open elements, each noting whether its start
 * tag still lacks ">" and whether it got text. Start, Text and End read the top entry to choose
 * between the empty-element form, text on the element's line and an indented closing tag.
 */
#include "io/xlsx/container/xml_writer.h"

#include <array>
#include <charconv>

namespace tablyx {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Bytes that need a look: controls, the XML specials, "_" (for the _xHHHH_
// guard) and every non-ASCII byte (UTF-8 check).
constexpr std::array<bool, 256> MakeSpecial(bool attribute) {
  std::array<bool, 256> table{};
  for (int b = 0; b < 0x20; ++b) table[b] = true;
  for (int b = 0x80; b < 0x100; ++b) table[b] = true;
  table['&'] = table['<'] = table['>'] = table['_'] = true;
  if (attribute) table['"'] = true;
  // CR stays marked for text as well, because parsers normalize line ends and would change a
  // literal CR.
  if (!attribute) table['\t'] = table['\n'] = false;
  return table;
}
constexpr std::array<bool, 256> kTextSpecial = MakeSpecial(false);
constexpr std::array<bool, 256> kAttributeSpecial = MakeSpecial(true);

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Only the low 16 bits are written; the callers pass control bytes or U+FFFE and U+FFFF. For
// example, 0x01 becomes "_x0001_".
void AppendHexEscape(std::string& out, uint32_t code) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char buffer[8] = {'_', 'x', kDigits[(code >> 12) & 15], kDigits[(code >> 8) & 15],
                    kDigits[(code >> 4) & 15], kDigits[code & 15], '_'};
  out.append(buffer, 7);
}

// Length of the valid UTF-8 sequence at text[i] (a byte >= 0x80), or 0.
size_t Utf8Length(std::string_view text, size_t i) {
  auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b = at(i);
  size_t need;
  unsigned char lo = 0x80, hi = 0xBF;
  // The ranges reject overlong forms: C0 and C1 as lead bytes, E0 with a second byte below A0, and
  // F0 with a second byte below 90. F4 with a second byte above 8F would pass U+10FFFF, and F5 and
  // above are never lead bytes.
  if (b >= 0xC2 && b <= 0xDF) {
    need = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    need = 2;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    need = 3;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // For a three-byte lead at n - 2, i + 2 equals n, so the sequence would run past the end and
  // counts as invalid.
  if (i + need >= text.size()) return 0;
  unsigned char second = at(i + 1);
  if (second < lo || second > hi) return 0;
  for (size_t k = 2; k <= need; ++k)
    if ((at(i + k) & 0xC0) != 0x80) return 0;
  return need + 1;
}

void AppendEscaped(std::string& out, std::string_view text, const std::array<bool, 256>& special) {
  size_t start = 0;
  size_t i = 0;
  const size_t n = text.size();
  auto flush = [&](size_t end) {
    if (end > start) out.append(text.data() + start, end - start);
  };
  while (i < n) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (!special[b]) {
      ++i;
      continue;
    }
    if (b >= 0x80) {
      size_t length = Utf8Length(text, i);
      // Only the bad byte is replaced and the scan resumes at the next byte, so each invalid byte
      // gives one U+FFFD.
      if (length == 0) {
        flush(i);
        out.append(kReplacement);
        start = ++i;
        continue;
      }
      // U+FFFE and U+FFFF are no XML characters.
      if (length == 3 && b == 0xEF && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
          static_cast<unsigned char>(text[i + 2]) >= 0xBE) {
        flush(i);
        // EF BF BE gives 0xFFC0 | 0x3E = 0xFFFE, and EF BF BF gives 0xFFFF.
        AppendHexEscape(out, 0xFFC0 | (static_cast<unsigned char>(text[i + 2]) & 0x3F));
        start = i += 3;
        continue;
      }
      i += length;
      continue;
    }
    flush(i);
    start = i + 1;
    switch (b) {
      case '&': out.append("&amp;"); break;
      case '<': out.append("&lt;"); break;
      case '>': out.append("&gt;"); break;
      case '"': out.append("&quot;"); break;
      case '\r': out.append("&#13;"); break;
      case '\n': out.append("&#10;"); break;
      case '\t': out.append("&#9;"); break;
      case '_':
        // "_x0041_" is written as "_x005F_x0041_", so a reader that decodes the form gets the
        // literal back. A lone "_" or "_xZZ" is left as it is.
        if (i + 6 < n && text[i + 1] == 'x' && IsHex(text[i + 2]) && IsHex(text[i + 3]) && IsHex(text[i + 4]) &&
            IsHex(text[i + 5]) && text[i + 6] == '_')
          out.append("_x005F_");
        else
          out.push_back('_');
        break;
      // Any other control, such as 0x1B, becomes "_x001B_".
      default: AppendHexEscape(out, b); break;
    }
    ++i;
  }
  flush(n);
}

}  // namespace

void AppendXmlText(std::string& out, std::string_view text) { AppendEscaped(out, text, kTextSpecial); }

void AppendXmlAttribute(std::string& out, std::string_view value) { AppendEscaped(out, value, kAttributeSpecial); }

// For example, "a  b" and " a" need it, and "a b" does not.
bool NeedsSpacePreserve(std::string_view text) {
  if (text.empty()) return false;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  if (blank(text.front()) || blank(text.back())) return true;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\t' || c == '\n' || c == '\r') return true;
    if (c == ' ' && i + 1 < text.size() && text[i + 1] == ' ') return true;
  }
  return false;
}

void AppendIndent(std::string& out, int depth) {
  // Depth 3 gives six spaces; zero or a negative depth gives none.
  if (depth > 0) out.append(static_cast<size_t>(depth) * 2, ' ');
}

void AppendDecimal(std::string& out, int64_t value) {
  // 24 bytes hold the longest int64, the 20 characters of its minimum.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

XmlWriter& XmlWriter::Start(std::string_view name) {
  // The first child closes its parent's start tag and starts a new line.
  if (!open_.empty() && open_.back().tagOpen) {
    out_.append(">\r\n");
    open_.back().tagOpen = false;
  }
  AppendIndent(out_, Depth());
  out_.push_back('<');
  out_.append(name);
  // Only the view is kept, so the name must outlive the End that writes it.
  open_.push_back({name, true, false});
  return *this;
}

// The attribute is written into the start tag, so it belongs right after Start, before any text or
// child.
XmlWriter& XmlWriter::Attr(std::string_view name, std::string_view value) {
  out_.push_back(' ');
  out_.append(name);
  out_.append("=\"");
  AppendXmlAttribute(out_, value);
  out_.push_back('"');
  return *this;
}

XmlWriter& XmlWriter::Attr(std::string_view name, int64_t value) {
  out_.push_back(' ');
  out_.append(name);
  out_.append("=\"");
  AppendDecimal(out_, value);
  out_.push_back('"');
  return *this;
}

XmlWriter& XmlWriter::Text(std::string_view text) {
  if (text.empty()) return *this;  // an empty text leaves the empty-element form
  Open& element = open_.back();
  if (element.tagOpen) {
    out_.push_back('>');
    element.tagOpen = false;
  }
  // With text, End writes the closing tag right after the text, without a line break or indent.
  element.hasText = true;
  AppendXmlText(out_, text);
  return *this;
}

XmlWriter& XmlWriter::End() {
  // The element is copied before the pop, so Depth() afterwards is the element's own level and its
  // closing tag lines up with its start.
  Open element = open_.back();
  open_.pop_back();
  if (element.tagOpen) {
    out_.append("/>\r\n");
    return *this;
  }
  // An element with children gets its closing tag on its own line at its level.
  if (!element.hasText) AppendIndent(out_, Depth());
  out_.append("</");
  out_.append(element.name);
  out_.append(">\r\n");
  return *this;
}

void XmlWriter::Finish() {
  while (!open_.empty()) End();
}

}  // namespace tablyx
