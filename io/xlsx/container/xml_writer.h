#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tablyx {

inline constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
inline constexpr std::string_view kXmlLineEnd = "\r\n";

// Appends text as element content. The characters are kept exactly: only
// what XML itself would alter or reject is escaped ("&", "<", ">", CR as a
// character reference), characters XML 1.0 cannot carry are written in the
// workbook format's "_xHHHH_" form (with a literal "_xHHHH_" guarded as
// "_x005F_xHHHH_"), and bytes that are no valid UTF-8 become U+FFFD so the
// part stays readable.
void AppendXmlText(std::string& out, std::string_view text);
// The same for an attribute value; quotes, tabs and line breaks are escaped
// too, because a parser would otherwise fold them into spaces.
void AppendXmlAttribute(std::string& out, std::string_view value);
// Whether the text needs xml:space="preserve" to keep its blanks in the
// eyes of other readers: leading or trailing white space, a run of blanks,
// tabs or line breaks.
bool NeedsSpacePreserve(std::string_view text);
void AppendIndent(std::string& out, int depth);
void AppendDecimal(std::string& out, int64_t value);

// Writes one XML part as a stream, laid out as every part of a workbook is:
// each element on its own line, two spaces of indentation per level, CR LF
// line ends, attributes in the order they are given, the empty-element form
// for an element with neither children nor text, and a text kept on the
// line of its element. Element names must outlive the writer's use of them
// (they are literals everywhere).
class XmlWriter {
 public:
  // depth > 0 writes a fragment that will sit at that level of a larger part.
  explicit XmlWriter(std::string& out, int depth = 0) : out_(out), baseDepth_(depth) {}

  void Declaration() { out_.append(kXmlDeclaration); }
  XmlWriter& Start(std::string_view name);
  XmlWriter& Attr(std::string_view name, std::string_view value);
  XmlWriter& Attr(std::string_view name, int64_t value);
  XmlWriter& Attr(std::string_view name, int value) { return Attr(name, static_cast<int64_t>(value)); }
  XmlWriter& Attr(std::string_view name, const char* value) { return Attr(name, std::string_view(value)); }
  XmlWriter& Attr(std::string_view name, const std::string& value) { return Attr(name, std::string_view(value)); }
  // The text of the element just started; it may have no children.
  XmlWriter& Text(std::string_view text);
  XmlWriter& End();
  // An element holding just a text.
  XmlWriter& Leaf(std::string_view name, std::string_view text) { return Start(name).Text(text).End(); }
  // Closes every element still open.
  void Finish();
  int Depth() const { return baseDepth_ + static_cast<int>(open_.size()); }

 private:
  struct Open {
    std::string_view name;
    bool tagOpen;  // "<name ..." written, ">" not yet
    bool hasText;
  };
  std::string& out_;
  int baseDepth_;
  std::vector<Open> open_;
};

}  // namespace tablyx
