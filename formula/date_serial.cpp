/*
 * Converts between calendar dates and workbook day serials through a day count since 1 January
 * 1970. DateToSerial subtracts the count of 30 December 1899, and SerialToDate adds it back before
 * rebuilding the date. Both shift each day before 1 March 1900 by one, so serial 60 stays the
 * nonexistent 29 February 1900 while the calendar underneath has no such day.
 */
#include "formula/date_serial.h"

#include <cmath>

namespace tablyx {

namespace {

constexpr int64_t kLastSerial = 2958465;  // 31.12.9999
constexpr int64_t kMissingLeapDay = 60;   // 29.02.1900

// Days since 1 January 1970 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  // Floor division into 400-year eras of 146097 days each, so negative years land in the right
  // era.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  d = dayOfYear - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yearOfEra + era * 400 + (m <= 2);
}

// The day count of 30 December 1899, computed once at start-up.
const int64_t kEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

bool DateToSerial(const DateTime& date, int64_t& serial) {
  if (date.year < 1900 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.month, date.year))
    return false;
  serial = DaysFromCivil(date.year, date.month, date.day) - kEpoch;
  // Example: 28 February 1900 lies 60 days after the epoch and becomes 59, and 1 January 1900
  // becomes 1, while 1 March 1900 stays 61.
  if (serial <= kMissingLeapDay) --serial;  // before the day that never was
  return true;
}

bool SerialToDate(double serial, DateTime& date) {
  if (!std::isfinite(serial)) return false;
  const double whole = std::floor(serial);
  if (whole < 1 || whole > kLastSerial || whole == kMissingLeapDay) return false;
  int64_t days = static_cast<int64_t>(whole);
  // Undoes that shift: 59.5 floors to 59 and becomes day 60 after the epoch, which is 28 February
  // 1900.
  if (days < kMissingLeapDay) ++days;
  int64_t y = 0, m = 0, d = 0;
  CivilFromDays(days + kEpoch, y, m, d);
  date = DateTime{};
  date.year = static_cast<int16_t>(y);
  date.month = static_cast<int16_t>(m);
  date.day = static_cast<int16_t>(d);
  return true;
}

}  // namespace tablyx
