#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "io/xlsx/container/part_damage.h"

namespace tablyx {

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

// A part that inflates beyond this is a decompression bomb, not a worksheet.
inline constexpr uint64_t kMaxPartBytes = uint64_t{2} << 30;
// All parts of one archive together.
inline constexpr uint64_t kMaxArchiveBytes = uint64_t{4} << 30;

// Where an archive comes from: a file, or bytes in memory (size > 0 or data set).
struct ArchiveSource {
  std::string path;
  const void* data = nullptr;
  size_t size = 0;
  // The guard against bombs; lower only to try it without gigabytes.
  uint64_t maxPartBytes = kMaxPartBytes;
};

// Why a file cannot be opened for reading (an errno value), or 0 when it can.
int FileOpenError(const std::string& path);

// kNotRegularFile: a pipe, device or socket, which could be read only once
// and might never end; kDamaged: see the damage StreamEntries reports.
enum class ArchiveStatus { kOk, kCannotOpen, kNotArchive, kNotRegularFile, kDamaged };

// Walks the archive once. wanted is called on the inflating thread with each
// entry name and must only look at the name. Entries not wanted are skipped
// without being inflated. An archive without its end record is refused before
// any entry is delivered, since every cut of a file removes it. kDamaged, with
// the first damage noted in damage, when an entry is encrypted, cut short or
// too large, or the archive breaks off later: what was read until then has
// been delivered.
ArchiveStatus StreamEntries(const ArchiveSource& source, const std::function<bool(std::string_view)>& wanted,
                            EntrySink& sink, PartDamage* damage = nullptr);

}  // namespace tablyx
