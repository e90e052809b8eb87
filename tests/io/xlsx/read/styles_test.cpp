/*
 * Checks that a styles part is read into fonts, borders and cell formats, and that a format
 * applied to a cell lands on its style and on the edges it shares with neighbours. Every test
 * builds its XML with the Styles helper, reads it with ReadStyles and inspects the resulting
 * StyleSheet by index.
 */
#include "io/xlsx/read/styles.h"

#include <gtest/gtest.h>

#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

// Wraps the given font, border and cellXfs lists in a complete stylesheet whose cellStyleXfs and
// dxfs carry a font, a border and a right alignment of their own. The tests show that none of
// these reach the fonts list or the cell formats.
std::string Styles(const std::string& fonts, const std::string& borders, const std::string& formats) {
  return "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<fonts>" + fonts + "</fonts><borders>" + borders + "</borders>"
         "<cellStyleXfs><xf fontId=\"1\" borderId=\"1\"><alignment horizontal=\"right\"/></xf></cellStyleXfs>"
         "<cellXfs>" + formats + "</cellXfs>"
         "<dxfs><dxf><font><b/></font><border><left style=\"thin\"/></border></dxf></dxfs></styleSheet>";
}

// A flag element with no val is set. A val of 0 or false clears it, and so does none for
// underline; any other underline value, such as double, counts as underlined.
TEST(ReadStylesTest, FontFlagsHonourTheirValue) {
  struct Case {
    const char* font;
    int flags;
  };
  const Case cases[] = {
      {"<b/><i/><u/><strike/>", kBold | kItalic | kUnderline | kStrikeThrough},
      {"<b val=\"1\"/><i val=\"true\"/><u val=\"double\"/>", kBold | kItalic | kUnderline},
      {"<b val=\"0\"/><i val=\"false\"/><u val=\"none\"/><strike val=\"0\"/>", 0},
      {"<u val=\"single\"/><strike val=\"1\"/>", kUnderline | kStrikeThrough},
  };
  for (const Case& c : cases) {
    StyleSheet sheet = ReadStyles(Styles(std::string("<font>") + c.font + "</font>", "", ""));
    ASSERT_EQ(sheet.fonts.size(), 1u) << c.font;
    EXPECT_EQ(sheet.fonts[0]->flags, c.flags) << c.font;
  }
}

// A font without a size, with size 0 or with an unreadable size becomes the shared default font. A
// size of 11.5 gives 11, and a huge size is held at 409; fonts compare as the same object.
TEST(ReadStylesTest, FontFaceAndSizeFallBackToArial10) {
  StyleSheet sheet = ReadStyles(Styles(
      "<font/><font><sz val=\"11.5\"/><name val=\"Liberation Serif\"/></font><font><sz val=\"0\"/></font>"
      "<font><sz val=\"1e300\"/></font><font><sz val=\"x\"/></font>",
      "", ""));
  ASSERT_EQ(sheet.fonts.size(), 5u);
  EXPECT_EQ(sheet.fonts[0], DefaultFont());
  EXPECT_EQ(sheet.fonts[1], GetFont("Liberation Serif", 11, 0));
  EXPECT_EQ(sheet.fonts[2], DefaultFont());
  EXPECT_EQ(sheet.fonts[3]->size, 409);
  EXPECT_EQ(sheet.fonts[4], DefaultFont());
}

// Start and end lines are read as left and right, and a diagonal is ignored. In this test thin,
// medium and double give line styles 4, 5 and 6. An alignment element without vertical gives
// bottom, and justify reads as left.
TEST(ReadStylesTest, BordersAndFormatsByIndex) {
  StyleSheet sheet = ReadStyles(Styles(
      "<font/><font><b/></font>",
      "<border><left/><right/><top/><bottom/><diagonal style=\"thin\"/></border>"
      "<border><start style=\"thin\"/><end style=\"medium\"/><top style=\"none\"/><bottom style=\"double\"/></border>",
      "<xf fontId=\"0\" borderId=\"0\"/>"
      "<xf fontId=\"1\" borderId=\"1\"><alignment horizontal=\"center\" vertical=\"top\"/></xf>"
      "<xf fontId=\"7\" borderId=\"7\"><alignment vertical=\"center\"/></xf>"
      "<xf><alignment horizontal=\"justify\" vertical=\"bottom\"/></xf>"
      "<xf><alignment horizontal=\"right\"/></xf>"));
  ASSERT_EQ(sheet.borders.size(), 2u);
  ASSERT_EQ(sheet.formats.size(), 5u);
  auto line = [&](int format, Edge edge) { return sheet.formats[format].edges[static_cast<int>(edge)].lineStyle; };

  const CellFormat& plain = sheet.formats[0];
  EXPECT_EQ(plain.font, DefaultFont());
  EXPECT_EQ(plain.vertical, kMiddle);  // no alignment element: the defaults of a new cell
  EXPECT_EQ(plain.horizontal, kGeneral);
  for (Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) EXPECT_EQ(line(0, edge), 0);

  EXPECT_EQ(sheet.formats[1].font->flags, kBold);
  EXPECT_EQ(line(1, Edge::Left), 4);  // start
  EXPECT_EQ(line(1, Edge::Right), 5);  // end
  EXPECT_EQ(line(1, Edge::Top), 0);    // "none"
  EXPECT_EQ(line(1, Edge::Bottom), 6);  // double
  EXPECT_EQ(sheet.formats[1].horizontal, kCentre);
  EXPECT_EQ(sheet.formats[1].vertical, kTop);

  // Ids that name nothing leave the defaults.
  EXPECT_EQ(sheet.formats[2].font, DefaultFont());
  EXPECT_EQ(line(2, Edge::Bottom), 0);
  // An alignment without horizontal keeps general: what our writer writes
  // for a default cell must read back as general.
  EXPECT_EQ(sheet.formats[2].horizontal, kGeneral);
  EXPECT_EQ(sheet.formats[2].vertical, kMiddle);
  EXPECT_EQ(sheet.formats[3].horizontal, kLeft);
  EXPECT_EQ(sheet.formats[3].vertical, kBottom);
  EXPECT_EQ(sheet.formats[4].horizontal, kRight);
  EXPECT_EQ(sheet.formats[4].vertical, kBottom);

  // An empty id with the flag off gives the first format; an id past the last format, or one below
  // zero, gives null.
  EXPECT_EQ(sheet.FindFormat("", false), &sheet.formats[0]);
  EXPECT_EQ(sheet.FindFormat("4", true), &sheet.formats[4]);
  EXPECT_EQ(sheet.FindFormat("5", true), nullptr);
  EXPECT_EQ(sheet.FindFormat("-1", true), nullptr);
}

// A1's bottom edge and A2's top edge are one shared object, so applying a format writes through to
// the neighbour and can also clear its line.
TEST(ApplyCellFormatTest, WritesIntoTheSharedEdges) {
  StyleSheet styles = ReadStyles(Styles(
      "<font><i/></font>", "<border/><border><bottom style=\"thin\"/></border>",
      "<xf borderId=\"1\" fontId=\"0\"><alignment horizontal=\"left\"/></xf><xf borderId=\"0\"/>"));
  Sheet sheet;
  Cell& a1 = sheet.GetRow(1).GetCell(0);
  Cell& a2 = sheet.GetRow(2).GetCell(0);
  ApplyCellFormat(a1, styles.formats[0]);
  EXPECT_EQ(a1.GetStyle().font->flags, kItalic);
  EXPECT_EQ(a1.GetStyle().horizontal, kLeft);
  EXPECT_EQ(a2.FindBorder(Edge::Top).lineStyle, 4);
  // A2's format has no top line, and A2's top edge is A1's bottom edge.
  ApplyCellFormat(a2, styles.formats[1]);
  EXPECT_EQ(a1.FindBorder(Edge::Bottom).lineStyle, 0);
}

}  // namespace
}  // namespace tablyx
