#pragma once

#include <cstdint>
#include <string>

namespace tablyx {

// "B7": column letters then the row number.
std::string AddressText(int32_t column, int32_t row);

}  // namespace tablyx
