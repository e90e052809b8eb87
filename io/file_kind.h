#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tablyx {

class ModelObserver;
class Workbook;

// The three kinds of file Tablyx reads and writes, in the order of the
// filter list of the file dialogs.
enum class FileKind { Xlsx = 0, Csv = 1, Tsv = 2 };

// "xlsx", "csv" or "tsv".
std::string_view ExtensionOf(FileKind kind);
// The kind of a dialog filter index; none for an index outside the list
// (a cancelled dialog gives -1).
std::optional<FileKind> FileKindOfFilter(int filterIndex);
// The kind a path's extension names, in any letter case; none for others.
std::optional<FileKind> FileKindOfPath(std::string_view path);

// The text after the path's last ".", or empty when that "." starts the
// path or a file name, or a space or folder separator follows it.
std::string_view PathExtension(std::string_view path);
// The path to use for a name typed in a file dialog: unchanged when it
// already ends in the filter's extension (any letter case), else with that
// extension added. An empty path stays empty.
std::string EnsureExtension(std::string_view path, int filterIndex);

// Reads a file of the given kind into a new workbook for the window, named
// after the path. None, with a German message naming the file in error,
// when the file cannot be read or is no file of that kind.
[[nodiscard]] std::unique_ptr<Workbook> LoadWorkbookFile(FileKind kind, ModelObserver* window,
                                                         const std::string& path, std::string* error);
// Writes the whole workbook (xlsx) or its active sheet (csv, tsv). The file
// at path is replaced only when everything was written; false, with a German
// message in error, otherwise.
[[nodiscard]] bool SaveWorkbookFile(FileKind kind, const Workbook& workbook, const std::string& path,
                                    std::string* error);

}  // namespace tablyx
