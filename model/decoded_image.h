#pragma once

#include <cstdint>
#include <vector>

namespace tablyx {

// A decoded image: pixels 0xAARRGGBB, row by row from the top.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace tablyx
