#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tablyx {

// Threads that deflate the pieces of workbook parts while the next part is
// being built. The caller helps while it waits, so any number of threads,
// none included, gives the same bytes.
class DeflatePool {
 public:
  struct Job {
    std::string input;      // dictionary followed by the data
    size_t dictionaryLength = 0;
    size_t dataLength = 0;
    bool last = false;
    std::string output;
    uint32_t crc = 0;       // of the data
    bool failed = false;
    bool done = false;
  };

  explicit DeflatePool(int threads);
  ~DeflatePool();
  DeflatePool(const DeflatePool&) = delete;
  DeflatePool& operator=(const DeflatePool&) = delete;

  void Submit(Job* job);
  // A string for a job's input with room kept from earlier jobs; fresh
  // pages cost more than the compression of small parts.
  std::string TakeBuffer();
  void Wait(Job* job);
  // The threads worth starting on this machine besides the caller's.
  static int DefaultThreads();

 private:
  void Work();
  // Runs the first queued job; the lock is held on entry and on return.
  void RunFront(std::unique_lock<std::mutex>& lock);
  void Run(Job* job);

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable finished_;
  std::deque<Job*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
  std::mutex spareMutex_;
  std::vector<std::string> spare_;
};

// One part deflated as a raw stream at zlib's default level, cut into pieces
// of a fixed size: each piece is deflated on its own with the 32 KiB before it
// as dictionary and ends on a byte boundary, so the pieces can be deflated at
// once and joined. The cut points depend only on the part's bytes.
class DeflateStream {
 public:
  static constexpr size_t kPieceSize = size_t{1} << 20;

  explicit DeflateStream(DeflatePool& pool) : pool_(pool) {}
  ~DeflateStream();
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;

  void Append(std::string_view bytes);
  // No more bytes follow.
  void Finish();
  // Waits for every piece; false when zlib failed.
  bool Collect();

  const std::vector<std::string_view>& Pieces() const { return pieces_; }
  uint64_t CompressedSize() const { return compressedSize_; }
  uint64_t Size() const { return size_; }
  uint32_t Crc() const { return crc_; }

 private:
  void SubmitPiece(std::string_view data, bool last);

  DeflatePool& pool_;
  std::string pending_;
  std::string dictionary_;  // the last 32 KiB before the pending bytes
  std::vector<std::unique_ptr<DeflatePool::Job>> jobs_;
  std::vector<std::string_view> pieces_;
  uint64_t size_ = 0;
  uint64_t compressedSize_ = 0;
  uint32_t crc_ = 0;
  bool finished_ = false;
};

}  // namespace tablyx
