#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tablyx {

// Where an archive comes from: a file, or bytes in memory (size > 0 or data set).
struct ArchiveSource {
  std::string path;
  const void* data = nullptr;
  size_t size = 0;
};

// Receives the entries that were asked for, in archive order, on the calling
// thread, while the next bytes are already being inflated on another.
class EntrySink {
 public:
  virtual ~EntrySink() = default;
  virtual void BeginEntry(std::string_view name) = 0;
  virtual void EntryData(const char* data, size_t size) = 0;
  // complete is false when the entry was cut short: damaged, truncated, or
  // larger than any sane part.
  virtual void EndEntry(bool complete) = 0;
};

// Why a file cannot be opened for reading (an errno value), or 0 when it can.
int FileOpenError(const std::string& path);

enum class ArchiveStatus { kOk, kCannotOpen, kNotArchive };

// A part that inflates beyond this is a decompression bomb, not a worksheet.
inline constexpr uint64_t kMaxPartBytes = uint64_t{2} << 30;
// All parts of one archive together.
inline constexpr uint64_t kMaxArchiveBytes = uint64_t{4} << 30;

// Walks the archive once. wanted is called on the inflating thread with each
// entry name and must only look at the name. Entries not wanted are skipped
// without being inflated. kOk also when the archive ends early or is damaged
// after its first entry: what was read until then has been delivered.
ArchiveStatus StreamEntries(const ArchiveSource& source, const std::function<bool(std::string_view)>& wanted,
                            EntrySink& sink);

}  // namespace tablyx
