/*
 * Loads and saves CSV and TSV files through the text reader and writer. Load opens the file, turns
 * away character and block devices, and streams the bytes through a FileSource into the active
 * sheet of a new workbook. Save writes through a SafeFileWriter, so the target is replaced only on
 * Commit. The Told wrappers turn std::bad_alloc and std::length_error into an out-of-memory error
 * message.
 */
#include "io/text/csv_tsv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>

#include "io/file_error.h"
#include "io/safe_file.h"
#include "io/text/text_reader.h"
#include "model/workbook.h"

namespace tablyx {
namespace {

class FileSource : public ByteSource {
 public:
  explicit FileSource(int fd) : fd_(fd) {}
  ssize_t Read(char* buffer, size_t size) override {
    // Retries a read that a signal interrupted; any other failure returns -1 and leaves errno for
    // the reader.
    for (;;) {
      ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0 || errno != EINTR) return n;
    }
  }

 private:
  int fd_;
};

std::string CannotRead(const std::string& path, const std::string& reason) {
  return "Die Datei „" + path + "“ kann nicht gelesen werden: " + reason + ".";
}

std::unique_ptr<Workbook> Load(TextFormat format, ModelObserver* window, const std::string& path,
                               std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = ReadErrorMessage(path, errno);
    return nullptr;
  }
  // A pipe is read once, as it comes; a device such as /dev/zero never ends.
  struct stat status;
  if (fstat(fd, &status) == 0 && (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))) {
    ::close(fd);
    if (error) *error = CannotRead(path, "Sie ist keine gewöhnliche Datei, sondern ein Gerät");
    return nullptr;
  }
  // Only a hint for sequential read-ahead; its result is not checked.
  posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  auto workbook = std::make_unique<Workbook>(path, window);
  FileSource source(fd);
  bool ok = ReadTextTable(source, format, workbook->GetActiveSheet());
  // Saved before close, which may overwrite errno; ReadTextTable sets EFBIG when a field is longer
  // than kMaxFieldBytes.
  int reason = errno;
  ::close(fd);
  if (!ok) {
    // kMaxFieldBytes >> 20 gives the limit in MiB, which is 32 with the default of 32 << 20.
    if (error)
      *error = reason == EFBIG ? CannotRead(path, "Sie enthält ein Feld, das länger als " +
                                                      std::to_string(kMaxFieldBytes >> 20) + " MiB ist")
                               : ReadErrorMessage(path, reason);
    return nullptr;
  }
  return workbook;
}

bool Save(TextFormat format, const Sheet& sheet, const std::string& path, std::string* error) {
  SafeFileWriter out;
  // On failure, Open has already set the message.
  if (!out.Open(path, error)) return false;
  // WriteTextTable reports no failure itself; the writer keeps the first write error, and Commit
  // returns it.
  WriteTextTable(sheet, format, out);
  return out.Commit(error);
}

// Running out of memory is told like any other failure: unwinding has freed
// the half-read workbook, or removed the temporary file of the save.
std::unique_ptr<Workbook> LoadTold(TextFormat format, ModelObserver* window, const std::string& path,
                                   std::string* error) {
  try {
    return Load(format, window, path, error);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  // Reached only after one of the two caught exceptions; any other exception passes through.
  if (error) *error = ReadErrorMessage(path, ENOMEM);
  return nullptr;
}

bool SaveTold(TextFormat format, const Sheet& sheet, const std::string& path, std::string* error) {
  try {
    return Save(format, sheet, path, error);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  if (error) *error = WriteErrorMessage(path, ENOMEM);
  return false;
}

}  // namespace

std::unique_ptr<Workbook> LoadCsv(ModelObserver* window, const std::string& path, std::string* error) {
  return LoadTold(TextFormat::Csv, window, path, error);
}

std::unique_ptr<Workbook> LoadTsv(ModelObserver* window, const std::string& path, std::string* error) {
  return LoadTold(TextFormat::Tsv, window, path, error);
}

bool SaveCsv(const Sheet& sheet, const std::string& path, std::string* error) {
  return SaveTold(TextFormat::Csv, sheet, path, error);
}

bool SaveTsv(const Sheet& sheet, const std::string& path, std::string* error) {
  return SaveTold(TextFormat::Tsv, sheet, path, error);
}

}  // namespace tablyx
