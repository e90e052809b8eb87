/*
 * Tests the XML escaping helpers and XmlWriter. AppendXmlText and AppendXmlAttribute run on the
 * same inputs, because attributes must also escape the quotes, tabs and line feeds that text
 * keeps. NeedsSpacePreserve is checked on texts with and without runs of blanks. The XmlWriter
 * tests fix the layout of the declaration, nested and self-closing elements, and the starting
 * depth of fragments.
 */
#include "io/xlsx/container/xml_writer.h"

#include <gtest/gtest.h>

namespace tablyx {
namespace {

std::string Text(std::string_view in) {
  std::string out;
  AppendXmlText(out, in);
  return out;
}

std::string Attribute(std::string_view in) {
  std::string out;
  AppendXmlAttribute(out, in);
  return out;
}

TEST(XmlWriter, EscapesOnlyWhatXmlWouldAlterOrReject) {
  struct Case {
    std::string_view in, text, attribute;
  };
  // Each case lists one input, then its expected text escape, then its attribute escape. Text
  // escapes only the CR, while attributes escape every tab, CR and LF as character references.
  const Case cases[] = {
      {"plain äöü €", "plain äöü €", "plain äöü €"},
      {"a<b>&c\"d'", "a&lt;b&gt;&amp;c\"d'", "a&lt;b&gt;&amp;c&quot;d'"},
      // Blanks and line breaks stay as they are in text; CR would be folded by a parser.
      {"  two  spaces\ttab\nline\r\nend ", "  two  spaces\ttab\nline&#13;\nend ",
       "  two  spaces&#9;tab&#10;line&#13;&#10;end "},
      // Characters XML cannot carry, in the workbook format's escape.
      {std::string_view("a\0b\x01\x1f", 5), "a_x0000_b_x0001__x001F_", "a_x0000_b_x0001__x001F_"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF", "_xFFFE__xFFFF_", "_xFFFE__xFFFF_"},
      // A literal escape sequence is guarded so that it is not decoded.
      {"_x0041_ _x12_ _xABCDE", "_x005F_x0041_ _x12_ _xABCDE", "_x005F_x0041_ _x12_ _xABCDE"},
      // Bytes that are no UTF-8 become U+FFFD; the part must stay readable.
      {"a\xC3(\xFF\xED\xA0\x80z\xF0\x9F\x98\x80", "a\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz\xF0\x9F\x98\x80",
       "a\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz\xF0\x9F\x98\x80"},
      {"cut\xE2\x82", "cut\xEF\xBF\xBD\xEF\xBF\xBD", "cut\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.in), c.text) << c.in;
    EXPECT_EQ(Attribute(c.in), c.attribute) << c.in;
  }
}

TEST(XmlWriter, TellsWhichTextsNeedSpacePreserve) {
  // Leading, trailing or doubled blanks and any tab, LF or CR need the marker; single spaces
  // between words do not.
  for (std::string_view text : {" lead", "trail ", "two  spaces", "tab\there", "line\nbreak", "\r"})
    EXPECT_TRUE(NeedsSpacePreserve(text)) << text;
  for (std::string_view text : {"", "one space", "a", "x y z"}) EXPECT_FALSE(NeedsSpacePreserve(text)) << text;
}

TEST(XmlWriter, LaysOutElementsWithIndentationAndCrLf) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  // Attributes come out in call order, not sorted, as b before a shows in the expected output.
  xml.Start("root").Attr("b", "2").Attr("a", int64_t{-1});
  xml.Start("empty").End();
  xml.Start("withText").Attr("x", "y").Text("a  b\nc").End();
  // An empty text still gives a self-closing element.
  xml.Start("emptyText").Text("").End();
  xml.Start("outer");
  xml.Leaf("inner", "<1>");
  xml.End();
  xml.Finish();
  EXPECT_EQ(out,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<root b=\"2\" a=\"-1\">\r\n"
            "  <empty/>\r\n"
            "  <withText x=\"y\">a  b\nc</withText>\r\n"
            "  <emptyText/>\r\n"
            "  <outer>\r\n"
            "    <inner>&lt;1&gt;</inner>\r\n"
            "  </outer>\r\n"
            "</root>\r\n");
}

TEST(XmlWriter, WritesFragmentsAtTheirDepth) {
  std::string out;
  // The second argument is the starting depth: depth 2 starts at four spaces, and each level adds
  // two.
  XmlWriter xml(out, 2);
  xml.Start("font");
  xml.Start("b").End();
  xml.End();
  EXPECT_EQ(out, "    <font>\r\n      <b/>\r\n    </font>\r\n");
}

}  // namespace
}  // namespace tablyx
