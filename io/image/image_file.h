#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/decoded_image.h"

namespace tablyx {

// An image file as a picture needs it: the decoded pixels, and the bytes and
// file name that a saved workbook carries.
struct ImageFile {
  DecodedImage image;
  std::vector<unsigned char> bytes;
  std::string name;  // the file-name part of the path, with its extension
};

// Reads and decodes the image file at path; none when it cannot be read or
// is no image the decoders accept.
[[nodiscard]] std::optional<ImageFile> ReadImageFile(const std::string& path);

}  // namespace tablyx
