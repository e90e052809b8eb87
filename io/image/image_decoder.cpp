#include "io/image/image_decoder.h"

namespace tablyx {

// The decoder is chosen by each format's leading signature bytes; a shorter input yields a shorter
// prefix and matches none. TIFF accepts both byte-order forms.
std::optional<DecodedImage> DecodeImage(std::string_view bytes) {
  auto starts = [&](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
  if (starts("\x89PNG\r\n\x1a\n")) return DecodePng(bytes);
  if (starts("\xFF\xD8\xFF")) return DecodeJpeg(bytes);
  if (starts(std::string_view("II*\0", 4)) || starts(std::string_view("MM\0*", 4))) return DecodeTiff(bytes);
  return std::nullopt;
}

}  // namespace tablyx
