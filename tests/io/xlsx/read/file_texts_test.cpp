/*
 * Checks the small text helpers the XLSX reader uses on cell and attribute strings: number texts,
 * decimals, reference columns, row numbers, boolean flags, ISO dates, text values and formula
 * names. Each test feeds literal inputs, compares the result and puts the input in any failure
 * message.
 */
#include "io/xlsx/read/file_texts.h"

#include <gtest/gtest.h>

namespace tablyx {
namespace {

// Short texts that look typed are shown unchanged. Long digit strings are cut to 15 significant
// digits with trailing zeros dropped, so "0.30000000000000004" shows "0.3". Exponents become an
// upper-case E with no leading zeros, and "1E3" and "-2.5e-3" are written out in full.
TEST(FileNumberTextTest, KeepsTypedFormsAndDropsNoise) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"42", "42"},
      {"-0.5", "-0.5"},
      {"1.50", "1.50"},  // our own files keep the typed form
      {" 7", " 7"},
      {"+5", "+5"},
      {"0", "0"},
      {"3.14158999999999999993", "3.14159"},
      {"0.432076083570514358172", "0.432076083570514"},
      {"0.30000000000000004", "0.3"},
      {"1.5e+20", "1.5E+20"},
      {"1.5E+020", "1.5E+20"},
      {"150000000000000000000", "1.5E+20"},
      {"1.25e-07", "1.25E-7"},
      {"1.25000000000000000005e-07", "1.25E-7"},
      {"6.02214076e+23", "6.02214076E+23"},
      {"1E3", "1000"},
      {"-2.5e-3", "-0.0025"},
      {"0.0", "0.0"},
      {"1e-400", "0"},
  };
  for (const Case& c : cases) {
    double number = 0;
    std::string_view stored = c.stored;
    // A text that fails to parse still hands FileNumberText a defined number, 0.
    if (!ParseDecimal(stored, number)) number = 0;
    EXPECT_EQ(FileNumberText(stored, number), c.shown) << c.stored;
  }
}

TEST(XlsxTextTest, ParsesDecimalsStrictly) {
  double x = 0;
  EXPECT_TRUE(ParseDecimal(" 3.5 ", x));
  EXPECT_EQ(x, 3.5);
  EXPECT_TRUE(ParseDecimal("+1E2", x));
  EXPECT_EQ(x, 100);
  // Surrounding spaces and a leading plus pass; trailing letters, a second point or sign, and an
  // overflow such as 1e999 fail.
  for (const char* bad : {"", "abc", "1.2.3", "12abc", "1e999", "--1"}) EXPECT_FALSE(ParseDecimal(bad, x)) << bad;
}

TEST(XlsxTextTest, ReadsReferenceColumnsInEitherCase) {
  struct Case {
    const char* reference;
    int32_t column;
  };
  // Letters in either case count as a base-26 number with no zero digit, so AA is 26 and AAA is
  // 702. FXSHRXX reaches the largest int32, and the next step past it fails.
  for (Case c : {Case{"A1", 0}, Case{"b2", 1}, Case{"Z9", 25}, Case{"AA10", 26}, Case{"az3", 51}, Case{"BA1", 52},
                 Case{"AAA1", 702}, Case{"FXSHRXW1", 2147483646}, Case{"FXSHRXX1", 2147483647}}) {
    int32_t column = -1;
    EXPECT_TRUE(ParseReferenceColumn(c.reference, column)) << c.reference;
    EXPECT_EQ(column, c.column) << c.reference;
  }
  int32_t column = 0;
  for (const char* bad : {"", "A", "12", "$A$1", "FXSHRXY1", "ZZZZZZZZZZZZZZZZZZZZ1", "Ä1"})
    EXPECT_FALSE(ParseReferenceColumn(bad, column)) << bad;
}

TEST(XlsxTextTest, ReadsRowNumbersAndFlags) {
  int32_t row = 0;
  EXPECT_TRUE(ParseRowNumber("2147483647", row));
  EXPECT_EQ(row, 2147483647);
  // Rows run from 1 to the largest int32 and must be plain digits; a flag is true only for 1 or
  // the word true.
  for (const char* bad : {"0", "-1", "2147483648", "1.5", "x"}) EXPECT_FALSE(ParseRowNumber(bad, row)) << bad;
  for (const char* yes : {"1", "true", "TRUE", "True"}) EXPECT_TRUE(IsTrue(yes)) << yes;
  for (const char* no : {"0", "false", "", "2", "yes"}) EXPECT_FALSE(IsTrue(no)) << no;
}

TEST(XlsxTextTest, ReadsIsoDates) {
  DateTime date;
  ASSERT_TRUE(ParseIsoDate("2016-02-29T00:00:00.000Z", date));
  EXPECT_EQ(DateText(date), "29.02.2016");
  ASSERT_TRUE(ParseIsoDate("1999-12-31", date));
  EXPECT_EQ(DateText(date), "31.12.1999");
  for (const char* bad : {"2015-02-29", "2016-13-01", "2016-1-1", "16-02-01", "2016-02-01X", "0000-01-01"})
    EXPECT_FALSE(ParseIsoDate(bad, date)) << bad;
}

TEST(XlsxTextTest, TextsNeverBecomeFormulasButKeepTheirKind) {
  EXPECT_EQ(FileTextValue("=1+1")->GetKind(), ValueKind::Text);
  EXPECT_EQ(FileTextValue("=1+1")->GetText(), "=1+1");
  EXPECT_EQ(FileTextValue("01.02.2016")->GetKind(), ValueKind::Date);  // dates are saved as texts
  EXPECT_EQ(FileTextValue("abc")->GetKind(), ValueKind::Text);
}

TEST(XlsxTextTest, AvgIsAnotherNameOfAverage) {
  EXPECT_EQ(NormaliseFileFormula("AVG(A1:A3)+avg (B1)"), "AVERAGE(A1:A3)+AVERAGE (B1)");
  EXPECT_EQ(NormaliseFileFormula("\"AVG(\"&AVGX(1)&AVG1"), "\"AVG(\"&AVGX(1)&AVG1");
  EXPECT_EQ(NormaliseFileFormula("SUM(\"unclosed"), "SUM(\"unclosed");
}

}  // namespace
}  // namespace tablyx
