#include "io/xlsx/container/zip_stream.h"

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "io/xlsx/container/archive_end.h"

namespace tablyx {

int FileOpenError(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return errno;
  std::fclose(file);
  return 0;
}

namespace {

constexpr size_t kChunkBytes = 256 * 1024;
constexpr int kChunkCount = 6;  // bounded: a slow parser holds the inflater back

struct ArchiveCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveCloser>;

bool IsMemory(const ArchiveSource& source) { return source.data || source.size; }

// A pipe or a device would be read to its end by the first of the two passes,
// or never end; opening a pipe without writer would not even return.
bool IsSpecialFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

ArchivePtr OpenArchive(const ArchiveSource& source, ArchiveStatus& status) {
  status = ArchiveStatus::kNotRegularFile;
  if (!IsMemory(source) && IsSpecialFile(source.path)) return nullptr;
  ArchivePtr a(archive_read_new());
  status = ArchiveStatus::kCannotOpen;
  if (!a) return nullptr;
  archive_read_support_format_zip(a.get());
  int result = IsMemory(source)
                   ? archive_read_open_memory(a.get(), source.data, source.size)
                   : archive_read_open_filename(a.get(), source.path.c_str(), 64 * 1024);
  if (result != ARCHIVE_OK) {
    // A file that can be read but bids for no format is no zip.
    bool readable = IsMemory(source) || FileOpenError(source.path) == 0;
    status = readable ? ArchiveStatus::kNotArchive : ArchiveStatus::kCannotOpen;
    return nullptr;
  }
  bool ended = IsMemory(source) ? HasArchiveEnd(source.data, source.size) : FileHasArchiveEnd(source.path);
  status = ended ? ArchiveStatus::kOk : ArchiveStatus::kDamaged;
  return ended ? std::move(a) : nullptr;
}

// One event passed from the inflating thread to the parsing one.
struct Event {
  enum Kind { kBegin, kData, kEnd, kDone };
  explicit Event(Kind k) : kind(k) {}
  Kind kind;
  std::string name;   // kBegin
  int buffer = -1;    // kData
  size_t size = 0;    // kData
  bool complete = true;  // kEnd; for kDone: whether any entry header was read
};

class Pipe {
 public:
  Pipe() {
    for (int i = 0; i < kChunkCount; ++i) {
      buffers_[i].reset(new char[kChunkBytes]);
      free_.push_back(i);
    }
  }

  // Inflater side. -1 when the reader gave up.
  int TakeFreeBuffer() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !free_.empty() || stopped_; });
    if (stopped_) return -1;
    int index = free_.front();
    free_.pop_front();
    return index;
  }
  void Push(Event event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    changed_.notify_all();
  }
  bool Stopped() {
    std::lock_guard lock(mutex_);
    return stopped_;
  }

  // Parser side.
  Event Pop() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !events_.empty() || abandoned_; });
    if (events_.empty()) return Event{Event::kDone};
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
  }
  void GiveBack(int index) {
    std::lock_guard lock(mutex_);
    free_.push_back(index);
    changed_.notify_all();
  }
  void Stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }
  char* Buffer(int index) { return buffers_[index].get(); }
  // Inflater side, when it cannot go on: ends the parser's wait without
  // allocating, which is what may just have failed.
  void Abandon() {
    std::lock_guard lock(mutex_);
    abandoned_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Event> events_;
  std::deque<int> free_;
  std::array<std::unique_ptr<char[]>, kChunkCount> buffers_;
  bool stopped_ = false;
  bool abandoned_ = false;
};

// Runs on the inflating thread; damage is only read after it was joined.
void Inflate(archive* a, const std::function<bool(std::string_view)>& wanted, uint64_t maxPartBytes, Pipe& pipe,
             PartDamage& damage) {
  uint64_t total = 0;
  bool sawEntry = false;
  archive_entry* entry = nullptr;
  for (;;) {
    if (pipe.Stopped()) break;
    int header = archive_read_next_header(a, &entry);
    if (header == ARCHIVE_EOF) break;
    if (header != ARCHIVE_OK && header != ARCHIVE_WARN) {
      damage.Note(DamageKind::kTruncated, "");
      break;
    }
    sawEntry = true;
    const char* path = archive_entry_pathname_utf8(entry);
    if (!path) path = archive_entry_pathname(entry);
    std::string_view name = path ? path : "";
    if (!wanted(name)) continue;  // the next header call skips the data
    if (archive_entry_is_encrypted(entry)) {
      damage.Note(DamageKind::kEncrypted, name);
      break;
    }
    Event begin{Event::kBegin};
    begin.name = name;
    pipe.Push(std::move(begin));
    uint64_t partBytes = 0;
    DamageKind failure = DamageKind::kNone;
    for (;;) {
      int index = pipe.TakeFreeBuffer();
      if (index < 0) return;
      la_ssize_t got = archive_read_data(a, pipe.Buffer(index), kChunkBytes);
      if (got <= 0) {
        if (got < 0) failure = DamageKind::kCutShort;
        pipe.GiveBack(index);
        break;
      }
      partBytes += static_cast<uint64_t>(got);
      total += static_cast<uint64_t>(got);
      if (partBytes > maxPartBytes || total > kMaxArchiveBytes) {
        pipe.GiveBack(index);
        failure = DamageKind::kTooLarge;
        break;
      }
      Event data{Event::kData};
      data.buffer = index;
      data.size = static_cast<size_t>(got);
      pipe.Push(std::move(data));
    }
    damage.Note(failure, name);
    Event end{Event::kEnd};
    end.complete = failure == DamageKind::kNone;
    pipe.Push(std::move(end));
    // The load fails as a whole now; the rest would only cost time.
    if (failure != DamageKind::kNone) break;
  }
  Event done{Event::kDone};
  done.complete = sawEntry;
  pipe.Push(std::move(done));
}

// Hands the events to sink on the calling thread; whether the archive held any
// entry at all.
bool Deliver(Pipe& pipe, EntrySink& sink) {
  bool open = false;  // an entry was begun and not yet ended
  for (;;) {
    Event event = pipe.Pop();
    switch (event.kind) {
      case Event::kBegin:
        open = true;
        sink.BeginEntry(event.name);
        break;
      case Event::kData:
        sink.EntryData(pipe.Buffer(event.buffer), event.size);
        pipe.GiveBack(event.buffer);
        break;
      case Event::kEnd:
        open = false;
        sink.EndEntry(event.complete);
        break;
      case Event::kDone:
        if (open) sink.EndEntry(false);
        return event.complete;
    }
  }
}

}  // namespace

ArchiveStatus StreamEntries(const ArchiveSource& source, const std::function<bool(std::string_view)>& wanted,
                            EntrySink& sink, PartDamage* damage) {
  ArchiveStatus status;
  ArchivePtr a = OpenArchive(source, status);
  if (!a) {
    if (status == ArchiveStatus::kDamaged && damage) damage->Note(DamageKind::kTruncated, "");
    return status;
  }
  Pipe pipe;
  PartDamage found;
  bool outOfMemory = false;
  std::thread inflater([&] {
    try {
      Inflate(a.get(), wanted, source.maxPartBytes, pipe, found);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
      pipe.Abandon();
    }
  });
  bool sawEntry = false;
  try {
    sawEntry = Deliver(pipe, sink);
  } catch (...) {
    // The inflater must not outlive what it writes into.
    pipe.Stop();
    inflater.join();
    throw;
  }
  pipe.Stop();
  inflater.join();
  if (outOfMemory) throw std::bad_alloc();
  if (found) {
    if (damage) damage->Note(found.kind, found.part);
    return ArchiveStatus::kDamaged;
  }
  return sawEntry ? ArchiveStatus::kOk : ArchiveStatus::kNotArchive;
}

}  // namespace tablyx
