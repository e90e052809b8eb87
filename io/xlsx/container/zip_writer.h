#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/safe_file.h"
#include "io/xlsx/container/deflate_pool.h"

namespace tablyx {

// A zip archive of deflated regular files (0644), written to a temporary file
// beside its target and renamed over the target only when everything was
// written, so a failed save never destroys the file it was to replace.
// The entries' data is deflated by DeflateStreams on the writer's pool, so
// parts can be compressed at once while they are built.
class ZipWriter {
 public:
  explicit ZipWriter(int threads = DeflatePool::DefaultThreads()) : pool_(threads) {}
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  [[nodiscard]] bool Open(const std::string& path);
  DeflatePool& Pool() { return pool_; }
  // Stores an entry whose bytes went through stream (finished or not).
  [[nodiscard]] bool AddEntry(std::string_view name, DeflateStream& stream);
  [[nodiscard]] bool AddEntry(std::string_view name, std::string_view data);
  // Writes the directory, closes the file and puts it in place of the target.
  [[nodiscard]] bool Commit();

  bool Failed() const { return failed_; }
  // What went wrong first, in words for the user.
  const std::string& GetError() const { return error_; }

 private:
  struct DirectoryEntry {
    std::string name;
    uint32_t crc;
    uint32_t compressedSize;
    uint32_t size;
    uint32_t offset;
  };
  bool Fail(std::string message);

  DeflatePool pool_;
  SafeFileWriter file_;
  std::string path_;
  uint64_t offset_ = 0;
  std::vector<DirectoryEntry> directory_;
  bool open_ = false;
  bool failed_ = false;
  std::string error_;
};

}  // namespace tablyx
