#pragma once

#include <cstddef>
#include <string_view>
#include <sys/types.h>

#include "io/text/text_format.h"

namespace tablyx {

class Sheet;

// Where the reader gets its bytes from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to size bytes into buffer: the count, 0 at the end, -1 on failure
  // (errno tells why).
  virtual ssize_t Read(char* buffer, size_t size) = 0;
};

// Hands out a block of memory in pieces of at most piece bytes.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes, size_t piece = size_t(-1)) : bytes_(bytes), piece_(piece) {}
  ssize_t Read(char* buffer, size_t size) override;

 private:
  std::string_view bytes_;
  size_t piece_;
};

// No cell of a text table holds more; a longer field is damage (or a device
// that never ends a line), and holding it would take memory without bound.
inline constexpr size_t kMaxFieldBytes = size_t{32} << 20;

// Reads every line of a text table into sheet, line n to row n and field k to
// column k-1, each field set as typed. A UTF-8 byte-order mark at the start is
// skipped; bytes that are no UTF-8 become U+FFFD. CSV fields may be quoted and
// then span line ends. Evaluation of formulas is deferred to the end of the
// read. chunk is the size of the first read buffer (it grows for long
// fields). False when the source failed, or with errno EFBIG when a field is
// longer than maxField bytes; what was read so far stays.
bool ReadTextTable(ByteSource& source, TextFormat format, Sheet& sheet, size_t chunk = size_t{1} << 20,
                   size_t maxField = kMaxFieldBytes);

}  // namespace tablyx
