#include <png.h>

#include "io/image/image_decoder.h"

namespace tablyx {

std::optional<DecodedImage> DecodePng(std::string_view bytes) {
  // The simplified API catches libpng's errors itself, so no longjmp crosses
  // this code.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    png_image_free(&image);
    return std::nullopt;
  }
  if (!ImageSizeAcceptable(image.width, image.height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;  // in memory B, G, R, A: 0xAARRGGBB on little-endian
  DecodedImage decoded;
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  decoded.pixels.resize(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  png_image_free(&image);
  return decoded;
}

}  // namespace tablyx
