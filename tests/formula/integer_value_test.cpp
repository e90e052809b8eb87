/*
 * Checks that IntegerValue skips blanks and a sign, reads "$" as hexadecimal and "%" as binary,
 * and stops at the first other character.
 */
#include "formula/integer_value.h"

#include <gtest/gtest.h>

namespace tablyx {
namespace {

TEST(IntegerValue, ReadsDigitsUpToTheFirstOtherCharacter) {
  EXPECT_EQ(IntegerValue(" \t-12x"), -12);
  EXPECT_EQ(IntegerValue("$1f"), 31);
  EXPECT_EQ(IntegerValue("%101"), 5);
  EXPECT_EQ(IntegerValue("x"), 0);
  EXPECT_GT(IntegerValue("99999999999999999999999"), 0);  // saturates, no overflow
}

}  // namespace
}  // namespace tablyx
