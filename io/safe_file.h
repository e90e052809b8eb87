#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tablyx {

// Writes a file so that a failure never destroys the file it was to replace:
// the bytes go through a large buffer into a temporary file beside the target,
// which replaces the target only when everything was written and closed. An
// interrupt (SIGINT, SIGTERM, SIGHUP) during the save removes it too.
class SafeFileWriter {
 public:
  SafeFileWriter() = default;
  // Removes the temporary file when Commit was not reached.
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  // Creates the temporary file; false with a German message when it cannot.
  bool Open(const std::string& path, std::string* error = nullptr);

  void Append(std::string_view bytes) {
    if (bytes.size() <= capacity_ - used_) {
      if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
    } else {
      AppendLong(bytes);
    }
  }
  void Put(char c) {
    if (used_ == capacity_) Flush();
    buffer_[used_++] = c;
  }
  // Appends unit count times (long gaps of empty rows or fields).
  void Repeat(std::string_view unit, uint64_t count);
  // A writable stretch of at least size bytes in the buffer; Advance(n) then
  // keeps n of them. For size up to the buffer's capacity.
  char* Reserve(size_t size) {
    if (capacity_ - used_ < size) Flush();
    return buffer_.get() + used_;
  }
  void Advance(size_t size) { used_ += size; }
  size_t Capacity() const { return capacity_; }

  // Writes the rest, closes the file and puts it in the target's place. False
  // with a German message when any step failed; the target is then untouched.
  bool Commit(std::string* error = nullptr);
  // Drops everything written so far.
  void Discard();

 private:
  void Flush();
  void AppendLong(std::string_view bytes);

  static constexpr size_t kBufferSize = size_t{1} << 20;
  int fd_ = -1;
  int errno_ = 0;  // the first failure while writing
  std::string path_;
  std::string target_;
  std::string temp_;
  int cleanupSlot_ = -1;  // removes temp_ if the process is interrupted
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;
  size_t used_ = 0;
};

}  // namespace tablyx
