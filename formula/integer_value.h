#pragma once

#include <cstdint>
#include <string_view>

namespace tablyx {

// Leading blanks and tabs, an optional sign, then digits up to the first other
// character; "$" starts hexadecimal digits and "%" binary ones. No digits give 0.
// Saturates instead of overflowing.
int64_t IntegerValue(std::string_view s);

}  // namespace tablyx
