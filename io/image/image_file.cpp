/*
 * Reads a whole file into memory and decodes it, keeping the raw bytes and the file name beside
 * the pixels.
 */
#include "io/image/image_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "io/image/image_decoder.h"

namespace tablyx {

namespace {

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  // No image the decoders accept comes near a gigabyte.
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size < (int64_t{1} << 30);
  if (ok) bytes.reserve(static_cast<size_t>(info.st_size));
  unsigned char buffer[1 << 16];
  while (ok) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is retried rather than failing.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A read of zero bytes is the end of the file and counts as success; a negative result
      // fails.
      ok = n == 0;
      break;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return ok;
}

std::string FileNamePart(const std::string& path) {
  size_t slash = path.find_last_of('/');
  // Only '/' separates folders here: "dir/pic.png" gives "pic.png".
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<ImageFile> ReadImageFile(const std::string& path) {
  ImageFile file;
  if (!ReadWholeFile(path, file.bytes)) return std::nullopt;
  auto image = DecodeImage(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
  if (!image) return std::nullopt;
  file.image = std::move(*image);
  // The name is set only after decoding succeeded.
  file.name = FileNamePart(path);
  return file;
}

}  // namespace tablyx
