/*
 * Checks the value layer: how numbers are written as text, how typed input becomes a number, date
 * or text value, and how arithmetic and concatenation combine values of different kinds, including
 * null operands. Results are compared by their text, their kind and their number. Where an
 * operation hands back one of its operands unchanged, the pointers are compared for identity.
 */
#include "formula/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tablyx {
namespace {

// Numbers are rounded to ten decimals and trailing zeros are dropped, so 2/3 becomes 0.6666666667.
// A value of 1e-11 rounds to zero but keeps its sign as "-0", while -0.0 itself prints "0".
TEST(NumberText, WritesTenDecimalsTrimmed) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {3, "3"},
      {0.5, "0.5"},
      {1.0 / 3, "0.3333333333"},
      {2.0 / 3, "0.6666666667"},
      {1234.5, "1234.5"},
      {1e20, "100000000000000000000"},
      {0.00000000001, "0"},
      {-0.00000000001, "-0"},
      {-0.0, "0"},
      {-2.5, "-2.5"},
      {std::numeric_limits<double>::infinity(), "+Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::nan(""), "NaN"},
      {1e15, "1000000000000000"},
      {123456789012.25, "123456789012.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.x), c.text) << c.x;
}

// Only the leading number counts: "12abc" gives 12, and "1,234.5" gives 1.234 because the comma is
// read as the decimal point and reading stops at the dot. "0,0" and "00" stay text, as does
// lower-case "nan", while "NaN" is a number. Dates are rewritten with a two-digit day and month
// and carry the number 0.
TEST(MakeValue, RecognisesNumbersDatesAndTexts) {
  const struct {
    const char* typed;
    ValueKind kind;
    const char* text;
    double number;
  } cases[] = {
      {"0", ValueKind::Number, "0", 0},
      {"0,0", ValueKind::Text, "0,0", 0},
      {"00", ValueKind::Text, "00", 0},
      {"abc", ValueKind::Text, "abc", 0},
      {"", ValueKind::Text, "", 0},
      {"1,5", ValueKind::Number, "1,5", 1.5},
      {"1.5", ValueKind::Number, "1.5", 1.5},
      {"12abc", ValueKind::Number, "12abc", 12},
      {" 7", ValueKind::Number, " 7", 7},
      {"1e3", ValueKind::Number, "1e3", 1000},
      {"-5", ValueKind::Number, "-5", -5},
      {"1,234.5", ValueKind::Number, "1,234.5", 1.234},
      {"3 Äpfel", ValueKind::Number, "3 Äpfel", 3},
      {"nan", ValueKind::Text, "nan", 0},
      {"2e-3x", ValueKind::Number, "2e-3x", 0.002},
      {"5e", ValueKind::Number, "5e", 5},
      {".5", ValueKind::Number, ".5", 0.5},
      {"1.2.2016", ValueKind::Date, "01.02.2016", 0},
      {"1e999", ValueKind::Number, "1e999", std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) {
    ValuePtr v = MakeValue(c.typed);
    EXPECT_EQ(v->GetKind(), c.kind) << c.typed;
    EXPECT_EQ(v->GetText(), c.text) << c.typed;
    EXPECT_DOUBLE_EQ(v->GetNumber(), c.number) << c.typed;
  }
  ValuePtr nan = MakeValue("NaN");
  EXPECT_EQ(nan->GetKind(), ValueKind::Number);
  EXPECT_TRUE(std::isnan(nan->GetNumber()));
  EXPECT_EQ(MakeValue("-Infinity")->GetNumber(), -std::numeric_limits<double>::infinity());
}

TEST(MakeText, KeepsTheNumberItFound) {
  // MakeText keeps the kind Text but still stores the leading number it found.
  EXPECT_EQ(MakeText("12")->GetKind(), ValueKind::Text);
  EXPECT_EQ(MakeText("12")->GetNumber(), 12);
  EXPECT_EQ(MakeText("1.2.2016")->GetText(), "01.02.2016");
  EXPECT_EQ(EmptyValue()->GetText(), "");
  // EmptyValue returns the same object on every call.
  EXPECT_EQ(EmptyValue().get(), EmptyValue().get());
}

// Reads a date through MakeValue, so "1.2.2016" becomes a Date value.
ValuePtr Date(const char* text) { return MakeValue(text); }

TEST(Operators, FollowTheKindsOfTheirOperands) {
  ValuePtr five = MakeNumber(5), two = MakeNumber(2);
  // A null operand is skipped: Add returns the other operand itself, and null when both are null.
  EXPECT_EQ(Add(nullptr, five), five);
  EXPECT_EQ(Add(five, nullptr), five);
  EXPECT_FALSE(Add(nullptr, nullptr));
  EXPECT_EQ(Subtract(nullptr, five)->GetText(), "-5");
  EXPECT_EQ(Subtract(five, nullptr), five);
  EXPECT_EQ(Multiply(nullptr, five)->GetText(), "0");
  EXPECT_EQ(Divide(nullptr, five)->GetText(), "0");
  // A null divisor gives the division-by-zero error text, whereas a numeric zero follows floating
  // point and gives +Infinity, -Infinity or NaN.
  EXPECT_EQ(Divide(MakeNumber(1), nullptr)->GetText(), kDivisionByZero);
  EXPECT_EQ(Divide(MakeNumber(1), MakeNumber(0))->GetText(), "+Infinity");
  EXPECT_EQ(Divide(MakeNumber(-1), MakeNumber(0))->GetText(), "-Infinity");
  EXPECT_EQ(Divide(MakeNumber(0), MakeNumber(0))->GetText(), "NaN");
  // The left operand decides the kind of the result. Number plus date adds the date's number 0 to
  // 2, while date plus number moves the date on by 2 days.
  EXPECT_EQ(Add(two, Date("1.2.2016"))->GetText(), "2");
  EXPECT_EQ(Add(Date("1.2.2016"), two)->GetText(), "03.02.2016");
  EXPECT_EQ(Subtract(Date("1.2.2016"), two)->GetText(), "30.01.2016");
  // 2016 is a leap year, so 1 March minus 1 February is 29 days, written as a day span.
  EXPECT_EQ(Subtract(Date("1.3.2016"), Date("1.2.2016"))->GetText(), "29 Tage");
  // This span is 2 days: adding it moves 30.1 to 1.2, and spans add to and subtract from other
  // spans.
  ValuePtr span = Subtract(Date("3.1.2016"), Date("1.1.2016"));
  EXPECT_EQ(Add(Date("30.1.2016"), span)->GetText(), "01.02.2016");
  EXPECT_EQ(Subtract(Date("1.2.2016"), span)->GetText(), "30.01.2016");
  EXPECT_EQ(Add(span, span)->GetText(), "4 Tage");
  EXPECT_EQ(Subtract(span, span)->GetText(), "0 Tage");
  // An error operand counts as nothing, which leaves 1.
  EXPECT_EQ(Add(MakeError(kSyntaxError), MakeNumber(1))->GetText(), "1");
  ValuePtr joined = Concat(MakeNumber(1), two);
  EXPECT_EQ(joined->GetKind(), ValueKind::Text);
  // The concatenated text "12" still carries its number, so adding 1 gives 13.
  EXPECT_EQ(Add(joined, MakeNumber(1))->GetText(), "13");
  EXPECT_EQ(Concat(nullptr, two), two);
}

}  // namespace
}  // namespace tablyx
