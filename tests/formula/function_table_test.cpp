/*
 * Tests the built-in function table and the values its functions compute, using the FormulaSheet
 * fixture, which sets cells by address and evaluates a formula without a cell to hold it. The
 * first test checks the table's size. It checks that each German and each English name is unique
 * and that FindFunction maps it back to its own entry. It also checks that lookup is exact and
 * made per language. The table-driven tests fill a few cells and compare each formula's shown
 * text. The last test seeds the random source and checks the range, spread and repeatability of
 * the draws.
 */
#include "formula/function_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "formula_test_sheet.h"

namespace tablyx {
namespace {

TEST(FunctionTable, HoldsTwentyFunctionsUnderTwoNames) {
  const auto& table = FunctionTable();
  ASSERT_EQ(table.size(), 20u);
  std::set<std::string> de, en;
  for (const FunctionDef& def : table) {
    EXPECT_TRUE(de.insert(def.nameDE).second) << def.nameDE;
    EXPECT_TRUE(en.insert(def.nameEN).second) << def.nameEN;
    // Pointer equality with &def means FindFunction returns the table entry itself.
    EXPECT_EQ(FindFunction(def.nameDE, Language::DE), &def);
    EXPECT_EQ(FindFunction(def.nameEN, Language::EN), &def);
  }
  EXPECT_EQ(table[5].nameEN, "AVERAGE");
  // "AVG" is an extra English name for entry 5 only; it and the English "SUM" find nothing in
  // "DE".
  EXPECT_EQ(FindFunction("AVG", Language::EN), &table[5]);
  EXPECT_EQ(FindFunction("AVG", Language::DE), nullptr);
  EXPECT_EQ(FindFunction("SUM", Language::DE), nullptr);
  EXPECT_EQ(FindFunction("summe", Language::DE), nullptr);  // the tokenizer upper-cases
  EXPECT_EQ(FindFunction("", Language::DE), nullptr);
}

using Functions = FormulaSheet;

struct Case {
  std::string formula;
  std::string expected;
};

TEST_F(Functions, ComputeAsDescribed) {
  Set("A1", "1");
  Set("A3", "x");
  Set("B1", "2");
  Set("B2", "4");
  Set("C1", "x");
  Set("C2", "X");
  Set("C3", "x");
  Set("D3", "drei");
  Set("B6", "sechs");
  Set("E1", "16");
  // Texts and empty cells add nothing: SUMME(A1:A3) is 1, and A1:A3;B1:B2;10 gives 1+2+4+10=17.
  // DURCHSCHNITT(B1:B4) divides 2+4 by all four positions, so 1.5. ZÄHLENWENN is case-sensitive:
  // C1 and C3 match "x", C2 does not, and "" counts the empty C4 and C5. ZWEIFAKULTÄT(6) is
  // 6·4·2=48; 2,5 acts like 2 and 3,5 like 4. VRUNDEN moves up to a multiple: 7 gives 10, -7 gives
  // -5. UNGERADE moves away from zero to an odd number. Reversed ranges count one row or column.
  const std::vector<Case> cases = {
      {"=SUMME(1;2;3)", "6"},
      {"=SUMME(A1:A3)", "1"},
      {"=SUMME(A1:A3;B1:B2;10)", "17"},
      {"=SUMME(WURZEL(E1);1)", "5"},
      {"=SUMME(\"3 Äpfel\";\"1.2.2016\")", "3"},
      {"=DURCHSCHNITT(B1:B4)", "1.5"},
      {"=DURCHSCHNITT(B2:B1)", "NaN"},
      {"=ZÄHLENWENN(C1:C5;\"x\")", "2"},
      {"=zählenwenn(C1:C5;\"X\")", "1"},
      {"=ZÄHLENWENN(C1:C5;\"\")", "2"},
      {"=ZÄHLENWENN(C1;\">5\")", "0"},
      {"=WENN(B1>1;\"ja\";\"nein\")", "ja"},
      {"=WENN(B1<1;\"ja\";\"nein\")", "nein"},
      {"=ZWEIFAKULTÄT(5)", "15"},
      {"=ZWEIFAKULTÄT(6)", "48"},
      {"=ZWEIFAKULTÄT(0)", "1"},
      {"=ZWEIFAKULTÄT(0-3)", "1"},
      {"=ZWEIFAKULTÄT(2,5)", "2"},
      {"=ZWEIFAKULTÄT(3,5)", "8"},
      {"=ZWEIFAKULTÄT(1e300)", "+Infinity"},
      {"=ZUFALLSBEREICH(6;1)", "1"},
      {"=ZUFALLSBEREICH(4;4)", "4"},
      {"=WURZELPI(1)", "1.7724538509"},
      {"=WURZELPI(0-1)", "NaN"},
      {"=WURZEL(16)", "4"},
      {"=WURZEL(0-1)", "NaN"},
      {"=VRUNDEN(7;5)", "10"},
      {"=VRUNDEN(10;5)", "10"},
      {"=VRUNDEN(0-7;5)", "-5"},
      {"=VRUNDEN(7;0)", "NaN"},
      {"=VORZEICHEN(0-2)", "-1"},
      {"=VORZEICHEN(0)", "0"},
      {"=VORZEICHEN(3)", "1"},
      {"=UNGERADE(2)", "3"},
      {"=UNGERADE(3)", "3"},
      {"=UNGERADE(1,2)", "3"},
      {"=UNGERADE(0-2)", "-3"},
      {"=UNGERADE(0)", "0"},
      {"=SPALTEN(A1:C5)", "3"},
      {"=ZEILEN(A1:C5)", "5"},
      {"=SPALTEN(B7)", "1"},
      {"=ZEILEN(A5:A1)", "1"},
      {"=SPALTEN(C1:A1)", "1"},
      {"=SPALTE(C7)", "3"},
      {"=ZEILE(C7)", "7"},
      {"=INDIREKT(\"b2\")", "4"},
      {"=INDIREKT(\"B1:B2\")", "2"},
      {"=INDIREKT(\"B\"&\"2\")", "4"},
      {"=INDIREKT(\"xyz\")", ""},
      {"=INDEX(B2:D4;2;3)", "drei"},
      {"=INDEX(B2:D4;5;1)", "sechs"},
      {"=INDEX(B2:D4;1,4;1)", "4"},
      {"=INDEX(B2:D4;1;0-5)", ""},
      {"=INDEX(B2:D4;0-5;1)", ""},
      {"=INDEX(B2:D4;1e20;1)", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Result(c.formula), c.expected) << c.formula;
}

TEST_F(Functions, LookupsFindTheFirstEqualText) {
  Set("A1", "a");
  Set("A2", "b");
  Set("A3", "b");
  Set("B2", "zwei");
  Set("B3", "drei");
  Set("C1", "B");
  Set("C2", "c-zwei");
  Set("A9", "b");
  Set("A10", "q");
  // A9 holds "b", so the first "b" in column A (row 2) gives B2. WVERWEIS matches row 1
  // case-sensitively: "B" finds C1, "b" finds nothing.
  const std::vector<Case> cases = {
      {"=SVERWEIS(A9;A1:C3;2)", "zwei"},
      {"=SVERWEIS(\"b\";A1:C3;3)", "c-zwei"},
      {"=SVERWEIS(A10;A1:C3;2)", ""},
      {"=SVERWEIS(A9;A1;2)", ""},
      {"=SVERWEIS(A9;A3:C1;2)", ""},
      {"=SVERWEIS(A9;A1:C3;0-3)", ""},
      {"=1/SVERWEIS(A10;A1:C3;2)", std::string(kDivisionByZero)},
      {"=WVERWEIS(\"B\";A1:C3;2)", "c-zwei"},
      {"=WVERWEIS(\"b\";A1:C3;2)", ""},
      {"=WVERWEIS(\"a\";A1:C3;3)", "b"},
      // A lookup that finds nothing counts as the empty value where a
      // function or a comparison reads it.
      {"=WURZEL(SVERWEIS(A10;A1:C3;2))", "0"},
      {"=WENN(SVERWEIS(A10;A1:C3;2)=\"\";\"leer\";\"voll\")", "leer"},
      {"=ZÄHLENWENN(D1:D3;SVERWEIS(A10;A1:C3;2))", "3"},
      {"=SUMME(SVERWEIS(A10;A1:C3;2);1)", "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Result(c.formula), c.expected) << c.formula;
}

TEST_F(Functions, RandomNumbersCoverTheirRangeUniformly) {
  SeedRandom(42);
  std::unique_ptr<ExprNode> between = ParseFormula("=ZUFALLSBEREICH(0-3;3)", sheet, Language::DE);
  std::vector<int> seen(7);
  // 7000 whole draws over the seven values -3..3 give about 1000 each.
  for (int i = 0; i < 7000; ++i) {
    double x = between->Evaluate()->GetNumber();
    ASSERT_TRUE(x >= -3 && x <= 3 && x == std::floor(x)) << x;
    ++seen[static_cast<size_t>(x + 3)];
  }
  for (int count : seen) EXPECT_NEAR(count, 1000, 200);

  // Wrapping ZUFALLSZAHL in SUMME tests it as a function argument; the mean of 2000 draws in [0,1]
  // must be near 0.5.
  std::unique_ptr<ExprNode> fraction = ParseFormula("=SUMME(ZUFALLSZAHL())", sheet, Language::DE);
  double sum = 0;
  for (int i = 0; i < 2000; ++i) {
    double x = fraction->Evaluate()->GetNumber();
    ASSERT_TRUE(x >= 0 && x <= 1) << x;
    sum += x;
  }
  EXPECT_NEAR(sum / 2000, 0.5, 0.05);

  // The same seed gives the same draws; huge bounds do not overflow.
  SeedRandom(7);
  std::string first = Result("=ZUFALLSBEREICH(0-1e12;1e12)");
  SeedRandom(7);
  EXPECT_EQ(Result("=ZUFALLSBEREICH(0-1e12;1e12)"), first);
  double wide = std::stod(first);
  // Bounds of ±1e12 still give a draw inside the 32-bit signed range.
  EXPECT_TRUE(wide >= -2147483648.0 && wide <= 2147483647.0);
}

}  // namespace
}  // namespace tablyx
