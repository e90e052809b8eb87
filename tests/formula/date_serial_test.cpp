/*
 * Checks conversion between calendar days and day serials in both directions. Each valid day must
 * map to its serial and back. Days that do not exist, or that lie outside 1900-01-01 to
 * 9999-12-31, are refused, as are serials with no day.
 */
#include "formula/date_serial.h"

#include <gtest/gtest.h>

namespace tablyx {
namespace {

DateTime Day(int year, int month, int day) {
  DateTime date;
  date.year = static_cast<int16_t>(year);
  date.month = static_cast<int16_t>(month);
  date.day = static_cast<int16_t>(day);
  return date;
}

TEST(DateSerial, CountsDaysAsWorkbookFilesDo) {
  struct Case {
    DateTime date;
    int64_t serial;
  };
  // No day has serial 60: 28 Feb 1900 is 59 and 1 Mar 1900 is 61.
  const Case cases[] = {
      {Day(1900, 1, 1), 1},      {Day(1900, 2, 28), 59},     {Day(1900, 3, 1), 61},
      {Day(2016, 2, 1), 42401},  {Day(2016, 2, 29), 42429},  {Day(1999, 12, 31), 36525},
      {Day(9999, 12, 31), 2958465},
  };
  for (const Case& c : cases) {
    int64_t serial = 0;
    ASSERT_TRUE(DateToSerial(c.date, serial)) << c.serial;
    EXPECT_EQ(serial, c.serial);
    DateTime back;
    ASSERT_TRUE(SerialToDate(static_cast<double>(c.serial), back)) << c.serial;
    EXPECT_EQ(back, c.date) << c.serial;
  }
  DateTime back;
  ASSERT_TRUE(SerialToDate(42401.75, back));  // the time of day is dropped
  EXPECT_EQ(back, Day(2016, 2, 1));
}

TEST(DateSerial, RefusesDaysWithoutSerial) {
  int64_t serial = 0;
  // Covers Feb 31, a non-leap Feb 29, month 0 and 13, day 0, and years on either side of the valid
  // range.
  for (const DateTime& date : {Day(2016, 2, 31), Day(1899, 12, 31), Day(10000, 1, 1), Day(2015, 2, 29), Day(2016, 0, 1),
                               Day(2016, 13, 1), Day(2016, 1, 0)})
    EXPECT_FALSE(DateToSerial(date, serial)) << date.year << "-" << date.month << "-" << date.day;
  DateTime date;
  // 0 and below, 60, anything past 2958465, the huge values and NaN all have no day.
  for (double bad : {0.0, -1.0, 60.0, 2958466.0, 1e300, -1e300, 0.0 / 0.0})
    EXPECT_FALSE(SerialToDate(bad, date)) << bad;
}

}  // namespace
}  // namespace tablyx
