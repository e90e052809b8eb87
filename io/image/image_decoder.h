#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/decoded_image.h"

namespace tablyx {

// Images larger than this are refused rather than decoded: a few bytes of a
// file can claim any size.
inline constexpr int64_t kMaxImageSide = 1 << 15;
inline constexpr int64_t kMaxImagePixels = int64_t{1} << 26;

inline bool ImageSizeAcceptable(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

// PNG, JPEG or TIFF, told apart by their first bytes; none for anything
// else, and for a damaged or absurdly large image.
std::optional<DecodedImage> DecodeImage(std::string_view bytes);
std::optional<DecodedImage> DecodePng(std::string_view bytes);
std::optional<DecodedImage> DecodeJpeg(std::string_view bytes);
std::optional<DecodedImage> DecodeTiff(std::string_view bytes);

}  // namespace tablyx
