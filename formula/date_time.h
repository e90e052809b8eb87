#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tablyx {

// A calendar date with a time of day. Recognition only ever fills year, month
// and day; the time fields are carried by the arithmetic all the same.
struct DateTime {
  int16_t year = 0;
  int16_t month = 0;
  int16_t dayOfWeek = 0;
  int16_t day = 0;
  int16_t hour = 0;
  int16_t minute = 0;
  int16_t second = 0;
  int16_t millisecond = 0;

  bool operator==(const DateTime&) const = default;
};

struct TimeSpan {
  int32_t days = 0;
  int16_t hours = 0;
  int16_t minutes = 0;
  int16_t seconds = 0;
  int16_t milliseconds = 0;

  bool operator==(const TimeSpan&) const = default;
};

int DaysInMonth(int month, int year);

// Whether text is day.month.year; fills only year, month and day.
[[nodiscard]] bool RecogniseDate(std::string_view text, DateTime& date);
// The year RecogniseDate uses for "24.12."; tests may pin it.
int CurrentYear();
void SetCurrentYearForTesting(int year);  // 0 returns to the clock

std::string DateText(const DateTime& date);
std::string SpanText(const TimeSpan& span);

DateTime AddDays(DateTime date, double n);
DateTime AddSpan(DateTime date, const TimeSpan& span);
DateTime SubtractSpan(DateTime date, const TimeSpan& span);
TimeSpan DateDifference(const DateTime& a, const DateTime& b);
TimeSpan SpanSum(const TimeSpan& a, const TimeSpan& b);
TimeSpan SpanDifference(const TimeSpan& a, const TimeSpan& b);

}  // namespace tablyx
