/*
 * Recognises day.month.year text, prints dates and spans, and does arithmetic on the 16-bit fields
 * of DateTime and TimeSpan. Additions sum the time fields first, carry whole units upward through
 * Carry and NormaliseFields, and pass the resulting days to AddDays, which steps month by month
 * with DaysInMonth. Differences pair a day count from DaysBetween with field-wise time differences
 * normalised the same way. Values beyond 16 bits wrap through To16 rather than being clamped.
 */
#include "formula/date_time.h"

#include <cmath>
#include <ctime>
#include <limits>

#include "formula/integer_value.h"

namespace tablyx {
namespace {

// Non-zero pins CurrentYear to this year; 0 means the clock is read.
int pinnedYear = 0;

// Keeps the low 16 bits, so out-of-range values wrap: 40000 becomes -25536.
int16_t To16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(v))); }

bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Halves go to the even neighbour, as the date arithmetic rounds.
int64_t RoundEven(double x) {
  // Infinite or NaN input counts as 0, and results are clamped to plus or minus 1e15 before the
  // cast to int64_t.
  if (!std::isfinite(x)) return 0;
  double r = std::nearbyint(x);
  if (r > 1e15) return 1000000000000000LL;
  if (r < -1e15) return -1000000000000000LL;
  return static_cast<int64_t>(r);
}

void NextMonth(DateTime& d) {
  if (d.month == 12) {
    d.month = 1;
    d.year = To16(d.year + 1);
  } else {
    d.month = To16(d.month + 1);
  }
}

void PreviousMonth(DateTime& d) {
  if (d.month == 1) {
    d.month = 12;
    d.year = To16(d.year - 1);
  } else {
    d.month = To16(d.month - 1);
  }
}

// Moves whole units of a smaller field into the next larger one, truncating
// toward zero on both sides; fields of opposite signs stay as they are.
void Carry(int64_t& small, int64_t& large, int64_t limit) {
  // Example with limit 1000: 2500 becomes 500 with 2 carried, and -1500 becomes -500 with 1 taken
  // from large.
  if (small >= limit) {
    large += small / limit;
    small %= limit;
  } else if (small <= -limit) {
    large -= (-small) / limit;
    small = -((-small) % limit);
  }
}

int64_t NormaliseFields(int64_t& ms, int64_t& s, int64_t& m, int64_t& h) {
  Carry(ms, s, 1000);
  Carry(s, m, 60);
  Carry(m, h, 60);
  int64_t carry = 0;
  // Hours beyond a day become the returned day count: 50 gives a carry of 2 and leaves 2, while
  // -30 gives -1 and leaves -6.
  if (h > 23) {
    carry = h / 24;
    h %= 24;
  } else if (h <= -24) {
    carry = -((-h) / 24);
    h = -((-h) % 24);
  }
  return carry;
}

int64_t NormaliseTime(DateTime& d, int64_t ms, int64_t s, int64_t m, int64_t h) {
  int64_t carry = NormaliseFields(ms, s, m, h);
  d.millisecond = To16(ms);
  d.second = To16(s);
  d.minute = To16(m);
  d.hour = To16(h);
  return carry;
}

TimeSpan NormaliseSpan(int64_t days, int64_t h, int64_t m, int64_t s, int64_t ms) {
  days += NormaliseFields(ms, s, m, h);
  TimeSpan span;
  // The day count keeps its low 32 bits and wraps like the 16-bit fields.
  span.days = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(days)));
  span.hours = To16(h);
  span.minutes = To16(m);
  span.seconds = To16(s);
  span.milliseconds = To16(ms);
  return span;
}

std::string TwoDigits(int v) {
  std::string s = std::to_string(v);
  if (s.size() < 2) s.insert(s.begin(), '0');
  return s;
}

}  // namespace

int DaysInMonth(int month, int year) {
  // Index 0 is December, so AddDays can ask for month - 1 in January; months outside 0 to 12 get
  // 31.
  static constexpr int kLengths[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 0 || month > 12) return 31;
  if (month == 2 && IsLeap(year)) return 29;
  return kLengths[month];
}

int CurrentYear() {
  if (pinnedYear) return pinnedYear;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

void SetCurrentYearForTesting(int year) { pinnedYear = year; }

bool RecogniseDate(std::string_view text, DateTime& date) {
  size_t first = text.find('.');
  if (first == std::string_view::npos) return false;
  size_t second = text.find('.', first + 1);
  // Exactly two dots are needed; text with more or fewer is not a date.
  if (second == std::string_view::npos || text.find('.', second + 1) != std::string_view::npos) return false;
  std::string_view f1 = text.substr(0, first);
  std::string_view f2 = text.substr(first + 1, second - first - 1);
  std::string_view f3 = text.substr(second + 1);
  int month = To16(IntegerValue(f2));
  int day = To16(IntegerValue(f1));
  // The day is checked only against 31, not against the month's length.
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  int year;
  if (f3.empty()) {
    year = To16(CurrentYear());
  } else {
    year = To16(IntegerValue(f3));
    // Only one- or two-digit years gain 2000: 24 becomes 2024, while 024 stays 24.
    if (year < 100 && f3.size() <= 2) year += 2000;
  }
  date = DateTime{};
  date.year = To16(year);
  date.month = To16(month);
  date.day = To16(day);
  return true;
}

std::string DateText(const DateTime& date) {
  // Example: 5 March 2024 prints as 05.03.2024; the year is not padded.
  return TwoDigits(date.day) + "." + TwoDigits(date.month) + "." + std::to_string(date.year);
}

std::string SpanText(const TimeSpan& span) {
  return std::to_string(span.days) + (span.days == 1 || span.days == -1 ? " Tag" : " Tage");
}

DateTime AddDays(DateTime date, double n) {
  // Whole months are stepped one at a time; a huge n would take forever and
  // overflows the 16-bit year long before, so it is cut at a span of years
  // that still wraps the year field as the stepping would.
  if (!std::isfinite(n)) return date;
  constexpr double kMaxDays = 146097.0 * 200;  // 80,000 years
  // 146097 days are exactly 400 Gregorian years, so dropping whole multiples of eight such cycles
  // keeps the month and day.
  if (n > kMaxDays || n < -kMaxDays) n = std::fmod(n, 146097.0 * 8);
  int day = date.day;
  // Whole months are stepped keeping the day number and counting the current month's length; only
  // the last partial step rounds. Example: 30 January 2023 plus 5 gives day 35, over 31, so 4
  // February.
  while (n > 0) {
    int length = DaysInMonth(date.month, date.year);
    if (length <= n) {
      NextMonth(date);
      n -= length;
    } else {
      day = static_cast<int>(RoundEven(day + n));
      if (day > length) {
        day -= length;
        NextMonth(date);
      }
      n = 0;
    }
  }
  while (n < 0) {
    // Going back, the previous month's length is what gets crossed: 5 March 2023 minus 10 gives
    // day -5, below 1, so -5 + 28 makes 23 February.
    int previous = DaysInMonth(date.month - 1, date.year);
    if (n <= -previous) {
      PreviousMonth(date);
      n += previous;
    } else {
      day = static_cast<int>(RoundEven(day + n));
      if (day < 1) {
        day += previous;
        PreviousMonth(date);
      }
      n = 0;
    }
  }
  date.day = To16(day);
  return date;
}

DateTime AddSpan(DateTime date, const TimeSpan& span) {
  int64_t carry = NormaliseTime(date, int64_t{date.millisecond} + span.milliseconds,
                                int64_t{date.second} + span.seconds, int64_t{date.minute} + span.minutes,
                                int64_t{date.hour} + span.hours);
  // Whole days that the summed time fields overflow into are added to the span's days.
  return AddDays(date, static_cast<double>(int64_t{span.days} + carry));
}

DateTime SubtractSpan(DateTime date, const TimeSpan& span) {
  int64_t carry = NormaliseTime(date, int64_t{date.millisecond} - span.milliseconds,
                                int64_t{date.second} - span.seconds, int64_t{date.minute} - span.minutes,
                                int64_t{date.hour} - span.hours);
  return AddDays(date, static_cast<double>(carry - span.days));
}

namespace {

// Counts month by month from the earlier to the later date; the months
// between them are summed in closed form per whole year to stay fast for
// dates far apart.
int64_t DaysBetween(const DateTime& a, const DateTime& b) {
  int64_t d = int64_t{a.day} - b.day;
  auto daysBefore = [](int64_t year, int month) {
    // Days from an arbitrary origin to the first of (year, month), with the
    // table's month lengths; month 0 stands for December like the table.
    int64_t y = year;
    // Days before 1 January of year y, with leap years counted by the Gregorian rule. Negative
    // years need divisions that round down, which C++ division does not do, hence the branch
    // below.
    int64_t total = 365 * y + (y + 3) / 4 - (y + 99) / 100 + (y + 399) / 400;
    if (y < 0) {
      auto floorDiv = [](int64_t p, int64_t q) { return p >= 0 ? p / q : -((-p + q - 1) / q); };
      total = 365 * y + floorDiv(y + 3, 4) - floorDiv(y + 99, 100) + floorDiv(y + 399, 400);
    }
    // Then each earlier month of the year, from the same table DaysInMonth uses.
    for (int m = 1; m < month; ++m) total += DaysInMonth(m, static_cast<int>(year));
    return total;
  };
  int am = a.month, bm = b.month;
  if (am < 1 || am > 12 || bm < 1 || bm > 12) {
    // Months out of range never come from recognition; count them plainly.
    int64_t ap = int64_t{a.year} * 16 + am, bp = int64_t{b.year} * 16 + bm;
    DateTime ca = a, cb = b;
    for (int guard = 0; ap != bp && guard < 1000000; ++guard) {
      if (bp < ap) {
        d += DaysInMonth(cb.month, cb.year);
        NextMonth(cb);
        bp = int64_t{cb.year} * 16 + cb.month;
      } else {
        d -= DaysInMonth(ca.month, ca.year);
        NextMonth(ca);
        ap = int64_t{ca.year} * 16 + ca.month;
      }
    }
    return d;
  }
  // Example: a is 1 March 2024 and b is 28 February 2024; 1 - 28 = -27, plus the 29 days of
  // February, gives 2.
  return d + daysBefore(a.year, am) - daysBefore(b.year, bm);
}

}  // namespace

TimeSpan DateDifference(const DateTime& a, const DateTime& b) {
  // Time fields are subtracted separately, so a positive day count may stand beside negative time
  // fields; Carry leaves such mixed signs as they are.
  return NormaliseSpan(DaysBetween(a, b), int64_t{a.hour} - b.hour, int64_t{a.minute} - b.minute,
                       int64_t{a.second} - b.second, int64_t{a.millisecond} - b.millisecond);
}

TimeSpan SpanSum(const TimeSpan& a, const TimeSpan& b) {
  // Field by field, then normalised like a date difference.
  return NormaliseSpan(int64_t{a.days} + b.days, int64_t{a.hours} + b.hours, int64_t{a.minutes} + b.minutes,
                       int64_t{a.seconds} + b.seconds, int64_t{a.milliseconds} + b.milliseconds);
}

TimeSpan SpanDifference(const TimeSpan& a, const TimeSpan& b) {
  return NormaliseSpan(int64_t{a.days} - b.days, int64_t{a.hours} - b.hours, int64_t{a.minutes} - b.minutes,
                       int64_t{a.seconds} - b.seconds, int64_t{a.milliseconds} - b.milliseconds);
}

}  // namespace tablyx
