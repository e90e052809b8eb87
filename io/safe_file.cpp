#include "io/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "io/file_error.h"
#include "io/interrupt_cleanup.h"

namespace tablyx {
namespace {

std::atomic<unsigned> tempCounter{0};

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// More links than this on the way to a file count as a loop, as for the system.
constexpr int kMaxLinks = 40;

// The path of the file a save replaces or creates: links are followed, also
// a link whose file does not exist yet (it is made, and the link kept). Fails
// with a German message for what is no regular file, since renaming over a
// device, a pipe or a folder would replace it with a file.
bool ResolveTarget(const std::string& path, std::string& target, std::string* error) {
  target = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat info;
    if (lstat(target.c_str(), &info) != 0) return true;  // made new, or the open tells why not
    if (S_ISREG(info.st_mode)) return true;
    if (S_ISDIR(info.st_mode)) {
      SetError(error, WriteErrorMessage(path, EISDIR));
      return false;
    }
    if (!S_ISLNK(info.st_mode)) {
      SetError(error, "Die Datei „" + path + "“ kann nicht geschrieben werden: " +
                          "Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");
      return false;
    }
    std::string link(PATH_MAX, '\0');
    ssize_t size = readlink(target.c_str(), link.data(), link.size());
    if (size < 0 || static_cast<size_t>(size) >= link.size()) {
      SetError(error, WriteErrorMessage(path, size < 0 ? errno : ENAMETOOLONG));
      return false;
    }
    link.resize(static_cast<size_t>(size));
    target = !link.empty() && link.front() == '/' ? link : DirectoryOf(target) + "/" + link;
  }
  SetError(error, WriteErrorMessage(path, ELOOP));
  return false;
}

}  // namespace

SafeFileWriter::~SafeFileWriter() { Discard(); }

bool SafeFileWriter::Open(const std::string& path, std::string* error) {
  Discard();
  path_ = path;
  target_ = path;
  errno_ = 0;
  if (path.empty()) {
    SetError(error, WriteErrorMessage(path, ENOENT));
    return false;
  }
  // Replacing a link would cut it: write beside the file it points to.
  if (!ResolveTarget(path, target_, error)) return false;
  struct stat info;
  std::string directory = DirectoryOf(target_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_ = directory + "/.tablyx-" + std::to_string(getpid()) + "-" + std::to_string(tempCounter++) + ".tmp";
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    int reason = errno;
    temp_.clear();
    SetError(error, WriteErrorMessage(path, reason));
    return false;
  }
  cleanupSlot_ = InterruptCleanup::Arm(temp_);
  // A replaced file keeps its permissions.
  if (stat(target_.c_str(), &info) == 0 && S_ISREG(info.st_mode)) fchmod(fd_, info.st_mode & 07777);
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
  capacity_ = kBufferSize;
  used_ = 0;
  return true;
}

void SafeFileWriter::Flush() {
  size_t done = 0;
  while (done < used_ && errno_ == 0 && fd_ >= 0) {
    ssize_t n = ::write(fd_, buffer_.get() + done, used_ - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      errno_ = errno;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  used_ = 0;
}

void SafeFileWriter::AppendLong(std::string_view bytes) {
  while (!bytes.empty()) {
    if (used_ == capacity_) Flush();
    size_t n = std::min(bytes.size(), capacity_ - used_);
    std::memcpy(buffer_.get() + used_, bytes.data(), n);
    used_ += n;
    bytes.remove_prefix(n);
  }
}

void SafeFileWriter::Repeat(std::string_view unit, uint64_t count) {
  if (unit.empty()) return;
  while (count > 0 && errno_ == 0) {
    if (capacity_ - used_ < unit.size()) Flush();
    uint64_t n = std::min<uint64_t>(count, (capacity_ - used_) / unit.size());
    size_t total = static_cast<size_t>(n) * unit.size();
    char* out = buffer_.get() + used_;
    std::memcpy(out, unit.data(), unit.size());
    for (size_t filled = unit.size(); filled < total;) {
      size_t k = std::min(filled, total - filled);
      std::memcpy(out + filled, out, k);
      filled += k;
    }
    used_ += total;
    count -= n;
  }
}

bool SafeFileWriter::Commit(std::string* error) {
  if (fd_ < 0) {
    SetError(error, WriteErrorMessage(path_, EBADF));
    return false;
  }
  Flush();
  if (::close(fd_) != 0 && errno_ == 0) errno_ = errno;
  fd_ = -1;
  if (errno_ == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) errno_ = errno;
  if (errno_ != 0) {
    SetError(error, WriteErrorMessage(path_, errno_));
    Discard();
    return false;
  }
  InterruptCleanup::Disarm(cleanupSlot_);
  cleanupSlot_ = -1;
  temp_.clear();
  return true;
}

void SafeFileWriter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  InterruptCleanup::Disarm(cleanupSlot_);
  cleanupSlot_ = -1;
  temp_.clear();
  used_ = 0;
}

}  // namespace tablyx
