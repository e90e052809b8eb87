// Formulas travel between Tablyx and other programs without being lost or
// turned into other formulas.
#include <gtest/gtest.h>

#include "formula/value.h"
#include "tests/io/xlsx/xlsx_round_trip.h"

namespace tablyx {
namespace {

using testing::CellAt;
using testing::EntryData;
using testing::LoadOneSheet;
using testing::RoundTrip;
using testing::SaveEntries;
using testing::ShownAt;

// Formulas the program cannot read completely, as other programs write them.
const std::vector<std::string> kForeignFormulas = {
    "MAX(A1:A2)", "A1*10%", "A1&gt;3", "A1^2", "A1&lt;&gt;3", "A1&gt;=3", "-A1", "Sheet2!A1", "SUM(E:E)",
    "SUM(A1:A2) 7", "IF(A1&gt;1,TRUE(),FALSE())", "\"a\"\"b\"&amp;A1",
};

std::string Unescaped(std::string text) {
  for (auto [from, to] : {std::pair{"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}}) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
      text.replace(at, std::string_view(from).size(), to);
  }
  return text;
}

TEST(XlsxFormulaFidelity, UnreadableFormulasShowSyntaxErrorAndKeepTheirText) {
  std::string data = "<row r=\"1\"><c r=\"A1\"><v>3.5</v></c><c r=\"A2\"><v>4</v></c></row>";
  for (size_t i = 0; i < kForeignFormulas.size(); ++i)
    data += "<row r=\"" + std::to_string(i + 3) + "\"><c r=\"B" + std::to_string(i + 3) + "\"><f>" +
            kForeignFormulas[i] + "</f><v>35</v></c></row>";
  auto workbook = LoadOneSheet(data);
  ASSERT_TRUE(workbook);
  Sheet& sheet = workbook->GetSheet(0);
  for (size_t i = 0; i < kForeignFormulas.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i + 3);
    Cell& cell = CellAt(sheet, 1, row);
    EXPECT_EQ(ShownAt(sheet, 1, row), kSyntaxError) << kForeignFormulas[i];
    EXPECT_EQ(cell.GetContentText(), "=" + Unescaped(kForeignFormulas[i]));
    EXPECT_TRUE(cell.HasUnreadFormula());
  }

  // A save writes each back as the same formula, with no value of ours.
  TempDir dir;
  const std::string saved = EntryData(SaveEntries(*workbook, dir), "xl/worksheets/sheet1.xml");
  for (const std::string& formula : kForeignFormulas)
    EXPECT_NE(saved.find("<f>" + formula + "</f>"), std::string::npos) << formula << " in " << saved;
  EXPECT_EQ(saved.find("Syntax Error"), std::string::npos);

  // And a second round keeps them as they are.
  auto again = RoundTrip(*workbook);
  ASSERT_TRUE(again);
  for (size_t i = 0; i < kForeignFormulas.size(); ++i)
    EXPECT_EQ(CellAt(again->GetSheet(0), 1, static_cast<int32_t>(i + 3)).GetContentText(),
              "=" + Unescaped(kForeignFormulas[i]));
}

TEST(XlsxFormulaFidelity, EditingAnUnreadFormulaReplacesIt) {
  auto workbook = LoadOneSheet("<row r=\"1\"><c r=\"A1\"><f>MAX(1,2)</f></c></row>");
  ASSERT_TRUE(workbook);
  Cell& cell = CellAt(workbook->GetSheet(0), 0, 1);
  ASSERT_TRUE(cell.HasUnreadFormula());
  cell.SetContent("=SUMME(1;2)");
  EXPECT_FALSE(cell.HasUnreadFormula());
  EXPECT_EQ(cell.GetDisplayText(), "3");
  EXPECT_EQ(cell.GetStorageFormula(), "=SUM(1,2)");
  cell.SetContent("=MAX(1;2)");  // typed: a syntax error, but not a file's formula
  EXPECT_FALSE(cell.HasUnreadFormula());
  EXPECT_EQ(cell.GetContentText(), "=MAX(1;2)");
}

TEST(XlsxFormulaFidelity, SharedFollowersOfAnUnreadableFormulaKeepTheirOwnText) {
  auto workbook = LoadOneSheet(
      "<row r=\"1\"><c r=\"B1\"><f t=\"shared\" ref=\"B1:C3\" si=\"0\">A1^2+$A$1+A$1+Sheet2!A1+\"A1\"</f></c>"
      "<c r=\"C1\"><f t=\"shared\" si=\"0\"/></c></row>"
      "<row r=\"3\"><c r=\"C3\"><f t=\"shared\" si=\"0\"/></c></row>");
  ASSERT_TRUE(workbook);
  Sheet& sheet = workbook->GetSheet(0);
  EXPECT_EQ(CellAt(sheet, 2, 1).GetContentText(), "=B1^2+$A$1+B$1+Sheet2!B1+\"A1\"");
  EXPECT_EQ(CellAt(sheet, 2, 3).GetContentText(), "=B3^2+$A$1+B$1+Sheet2!B3+\"A1\"");
  EXPECT_EQ(ShownAt(sheet, 2, 3), kSyntaxError);
}

TEST(XlsxFormulaFidelity, ACycleThroughAReadByNameLoadsAsTypingShowsIt) {
  // Cells load in file order, and each formula that reads a cell by name sees
  // what that cell showed when the formula was typed; the cells that read it
  // back follow it.
  struct Case {
    std::string data;
    std::string shown;  // A1 and the second cell
    int32_t secondColumn, secondRow;
  };
  const Case cases[] = {
      // A1 reads B1 before B1 is there.
      {"<row r=\"1\"><c r=\"A1\"><f>INDIRECT(\"B1\")+1</f><v>9</v></c>"
       "<c r=\"B1\"><f>A1+1</f><v>9</v></c></row>",
       "1 2", 1, 1},
      // A2 reads A1 as A1 was before A2 arrived; A1 then follows A2.
      {"<row r=\"1\"><c r=\"A1\"><f>A2+1</f><v>9</v></c></row>"
       "<row r=\"2\"><c r=\"A2\"><f>INDIRECT(\"A1\")+1</f><v>9</v></c></row>",
       "3 2", 0, 2},
  };
  for (const Case& c : cases) {
    auto workbook = LoadOneSheet(c.data);
    ASSERT_TRUE(workbook);
    const Sheet& sheet = workbook->GetSheet(0);
    EXPECT_EQ(ShownAt(sheet, 0, 1) + " " + ShownAt(sheet, c.secondColumn, c.secondRow), c.shown) << c.data;
  }
}

TEST(XlsxFormulaFidelity, TypedFormulasTravelAsTheyRead) {
  Workbook workbook("Unbenannt");
  Sheet& sheet = workbook.GetActiveSheet();
  CellAt(sheet, 0, 1).SetContent("40");
  CellAt(sheet, 1, 1).SetContent("=A1*10%");  // a number literal as typed
  CellAt(sheet, 2, 1).SetContent("=LOG10(100)");
  auto loaded = RoundTrip(workbook);
  ASSERT_TRUE(loaded);
  Sheet& back = loaded->GetSheet(0);
  EXPECT_EQ(ShownAt(back, 1, 1), ShownAt(sheet, 1, 1));
  EXPECT_EQ(CellAt(back, 1, 1).GetContentText(), "=(A1*10%)");
  // A typed formula that does not parse is kept as the text typed.
  EXPECT_EQ(CellAt(back, 2, 1).GetContentText(), "=LOG10(100)");
}

}  // namespace
}  // namespace tablyx
