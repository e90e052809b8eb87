/*
 * Checks date recognition from typed day.month.year text, spans of days between two dates, adding
 * days, and carrying in time spans. The DateTest fixture fixes the current year at 2016 so that
 * texts with no year or a short one resolve the same on every run, and it resets the year to 0
 * afterwards.
 */
#include "formula/date_time.h"

#include <gtest/gtest.h>

#include "formula/value.h"

namespace tablyx {
namespace {

class DateTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentYearForTesting(2016); }
  void TearDown() override { SetCurrentYearForTesting(0); }
};

// Reduces recognition to one comparable string: the recognised date in DateText form, or no date.
std::string Recognised(const char* text) {
  DateTime date;
  return RecogniseDate(text, date) ? DateText(date) : "no date";
}

TEST_F(DateTest, RecognisesDayMonthYear) {
  const struct {
    const char* typed;
    const char* text;
  } cases[] = {
      {"1.2.2016", "01.02.2016"}, {"1.2.16", "01.02.2016"}, {"1.2.", "01.02.2016"},
      {"24.12.", "24.12.2016"},   {"1.2.5", "01.02.2005"},  {"1.2.-5", "01.02.1995"},
      {"1.2.016", "01.02.16"},    {"31.2.2016", "31.02.2016"}, {"1.2", "no date"},
      {"1.13.2016", "no date"},   {"0.1.2016", "no date"},  {"1.2.3.4", "no date"},
      {"a.b.c", "no date"},       {" 3.4.2000", "03.04.2000"},
  };
  // A missing year takes 2016; 16 and 5 become 2016 and 2005, while -5 gives 1995. A three-digit
  // year stays as written. The day is not checked against the month, so 31.2.2016 is kept. Month
  // 13, day 0, a single dot and four parts are refused.
  for (const auto& c : cases) EXPECT_EQ(Recognised(c.typed), c.text) << c.typed;
}

TEST_F(DateTest, DifferencesAreSpansOfDays) {
  const struct {
    const char *a, *b, *span;
  } cases[] = {
      {"1.2.2016", "1.1.2016", "31 Tage"}, {"1.3.2016", "1.2.2016", "29 Tage"},
      {"1.3.2015", "1.2.2015", "28 Tage"}, {"5.5.2016", "5.5.2016", "0 Tage"},
      {"1.1.2016", "2.1.2016", "-1 Tag"},  {"2.1.2016", "1.1.2016", "1 Tag"},
      {"1.1.2017", "1.1.2016", "366 Tage"}, {"1.1.2000", "1.1.1900", "36524 Tage"},
  };
  // A one-day span uses the singular Tag. From 1900 to 2000 there are 24 leap days, since 1900
  // counts as 365 days, giving 36524 in all.
  for (const auto& c : cases) EXPECT_EQ(Subtract(MakeValue(c.a), MakeValue(c.b))->GetText(), c.span) << c.a;
}

TEST_F(DateTest, AddingDaysStepsWholeMonths) {
  const struct {
    const char* date;
    double days;
    const char* result;
  } cases[] = {
      {"28.2.2016", 1, "29.02.2016"},   {"28.2.2015", 1, "01.03.2015"},  {"31.12.2016", 1, "01.01.2017"},
      {"1.1.2016", -1, "31.12.2015"},   {"15.1.2016", 31, "15.02.2016"}, {"31.1.2016", 31, "31.02.2016"},
      {"10.1.2016", 0.5, "10.01.2016"}, {"11.1.2016", 0.5, "12.01.2016"}, {"1.3.2016", -29, "01.02.2016"}
  };
  // 31.1.2016 + 31 keeps day 31 in February. The half-day cases end on 10 and 12, the even days
  // next to 10.5 and 11.5.
  for (const auto& c : cases)
    EXPECT_EQ(DateText(AddDays(MakeValue(c.date)->GetDate(), c.days)), c.result) << c.date << " + " << c.days;
  // Absurd distances end at once with a real month instead of stepping for ever.
  for (double huge : {1e300, -1e300, 1e18}) {
    DateTime far = AddDays(MakeValue("1.1.2016")->GetDate(), huge);
    EXPECT_GE(far.month, 1);
    EXPECT_LE(far.month, 12);
  }
}

TEST(TimeSpans, NormaliseCarriesIntoDays) {
  // 1 day 20 hours plus 5 hours carries 25 hours into 2 days 1 hour.
  TimeSpan a{1, 20, 0, 0, 0}, b{0, 5, 0, 0, 0};
  TimeSpan sum = SpanSum(a, b);
  EXPECT_EQ(sum.days, 2);
  EXPECT_EQ(sum.hours, 1);
  // 0 minus 1500 ms gives -1 s and -500 ms, so both parts take the sign of the whole.
  TimeSpan difference = SpanDifference(TimeSpan{0, 0, 0, 0, 0}, TimeSpan{0, 0, 0, 0, 1500});
  EXPECT_EQ(difference.seconds, -1);
  EXPECT_EQ(difference.milliseconds, -500);
}

}  // namespace
}  // namespace tablyx
