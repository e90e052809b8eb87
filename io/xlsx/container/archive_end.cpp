/*
 * Tells whether a block of bytes, or the tail of a regular file, ends with an archive end record.
 * The record is 22 bytes long and may be followed by a comment of up to 0xffff bytes, so only that
 * many tail bytes are searched. The search runs from the back, looking for a signature whose
 * stated comment length fits in the bytes that remain.
 */
#include "io/xlsx/container/archive_end.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace tablyx {

namespace {

constexpr size_t kEndRecordBytes = 22;
constexpr size_t kMaxCommentBytes = 0xffff;

uint32_t Little32(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace

bool HasArchiveEnd(const void* data, size_t size) {
  if (size < kEndRecordBytes) return false;
  const auto* bytes = static_cast<const unsigned char*>(data);
  // The lowest start worth trying: with size 100, this is 100 - 22 - 78 = 0.
  size_t lowest = size - kEndRecordBytes - std::min(size - kEndRecordBytes, kMaxCommentBytes);
  // From the back: a comment may itself hold the signature.
  for (size_t at = size - kEndRecordBytes + 1; at-- > lowest;) {
    if (Little32(bytes + at) != 0x06054b50) continue;
    size_t comment = size_t{bytes[at + 20]} | size_t{bytes[at + 21]} << 8;
    if (at + kEndRecordBytes + comment <= size) return true;
  }
  return false;
}

bool FileHasArchiveEnd(const std::string& path) {
  // O_NONBLOCK keeps open from waiting on a pipe; anything other than a regular file is then
  // skipped.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat status;
  bool found = false;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    size_t size = static_cast<size_t>(status.st_size);
    size_t tail = std::min(size, kEndRecordBytes + kMaxCommentBytes);
    std::vector<unsigned char> bytes(tail);
    size_t got = 0;
    while (got < tail) {
      ssize_t n = ::pread(fd, bytes.data() + got, tail - got, static_cast<off_t>(size - tail + got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    // A short read counts as finding no record.
    found = got == tail && HasArchiveEnd(bytes.data(), tail);
  }
  ::close(fd);
  return found;
}

}  // namespace tablyx
