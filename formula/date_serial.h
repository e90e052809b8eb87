#pragma once

#include <cstdint>

#include "formula/date_time.h"

namespace tablyx {

// Dates as workbook files count them: day 1 is 1 January 1900, and the files
// count a 29 February 1900 that never was (day 60), so from 1 March 1900 on
// a serial is the number of days since 30 December 1899.

// Workbooks that count their dates from 1904 have 1 January 1904 as day 0,
// which is day 1462 here.
inline constexpr int kDays1900To1904 = 1462;

// The serial of a real calendar date from 1 January 1900 to 31 December
// 9999; false for anything else (such as 31.02.2016, which has none).
[[nodiscard]] bool DateToSerial(const DateTime& date, int64_t& serial);
// The date of the day a serial falls on (its time of day dropped); false
// outside 1 to 2958465 (31 December 9999) and for day 60.
[[nodiscard]] bool SerialToDate(double serial, DateTime& date);

}  // namespace tablyx
