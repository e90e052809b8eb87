#pragma once

#include <cstdint>

namespace tablyx::platform {

// 0xBBGGRR, red in the low byte, as everywhere in Tablyx.
using Colour = uint32_t;

}  // namespace tablyx::platform
