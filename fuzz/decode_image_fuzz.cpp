// Image files into the decoders: they must neither crash nor hang, and never
// give (or allocate for) more pixels than the file's data can fill.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/image/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::optional<tablyx::DecodedImage> image = tablyx::DecodeImage(bytes);
  if (!image) return 0;
  if (!tablyx::ImageSizeAcceptable(image->width, image->height) ||
      image->pixels.size() != static_cast<size_t>(image->width) * static_cast<size_t>(image->height))
    __builtin_trap();
  // One byte of PNG or TIFF data fills at most a few hundred thousand
  // one-bit pixels; arithmetic-coded JPEG can fill more, so it is not held to it.
  bool jpeg = bytes.substr(0, 2) == "\xFF\xD8";
  if (!jpeg && image->pixels.size() > (uint64_t{1} << 18) * size) __builtin_trap();
  return 0;
}
