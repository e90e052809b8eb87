#include <png.h>

#include <algorithm>
#include <cstdint>

#include "io/image/image_decoder.h"

namespace tablyx {

namespace {

// Deflate gives at most 1032 bytes for one it reads.
constexpr uint64_t kMaxDeflateExpansion = 1032;

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Whether the image data the file holds can fill the size its header claims:
// the rows need at least their filter bytes and one bit per pixel, and the
// IDAT chunks that are there inflate to at most kMaxDeflateExpansion times
// their length. A cut or forged file is refused before its pixels are
// allocated.
bool DataCanFill(std::string_view bytes, uint32_t width, uint32_t height) {
  constexpr size_t kSignature = 8;
  uint64_t data = 0;
  for (size_t at = kSignature; at + 8 <= bytes.size();) {
    uint64_t length = BigEndian32(bytes, at);
    uint64_t present = std::min<uint64_t>(length, bytes.size() - (at + 8));
    if (bytes.substr(at + 4, 4) == "IDAT") data += present;
    at += 12 + std::min<uint64_t>(length, bytes.size());
  }
  uint64_t rowBytes = 1 + (uint64_t{width} + 7) / 8;
  return uint64_t{height} * rowBytes <= data * kMaxDeflateExpansion;
}

}  // namespace

std::optional<DecodedImage> DecodePng(std::string_view bytes) {
  // The simplified API catches libpng's errors itself, so no longjmp crosses
  // this code.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    png_image_free(&image);
    return std::nullopt;
  }
  if (!ImageSizeAcceptable(image.width, image.height) || !DataCanFill(bytes, image.width, image.height)) {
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
