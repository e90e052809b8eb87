/*
 * Converts between FileKind, dialog filter indices and extensions through one table, and sends
 * loading and saving to the reader or writer of each kind. Kinds are cast straight from table
 * positions, so the table order must match the enum values.
 */
#include "io/file_kind.h"

#include <iterator>

#include "io/text/csv_tsv.h"
#include "io/xlsx/xlsx_reader.h"
#include "io/xlsx/xlsx_writer.h"
#include "model/workbook.h"

namespace tablyx {

namespace {

// Indexed by the enum value: xlsx 0, csv 1, tsv 2. ExtensionOf does no bounds check, so its kind
// must be one of these three.
constexpr std::string_view kExtensions[] = {"xlsx", "csv", "tsv"};

// Folds only ASCII A to Z; any other byte must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    char d = b[i];
    if (d >= 'A' && d <= 'Z') d = static_cast<char>(d - 'A' + 'a');
    if (c != d) return false;
  }
  return true;
}

}  // namespace

std::string_view ExtensionOf(FileKind kind) { return kExtensions[static_cast<int>(kind)]; }

std::optional<FileKind> FileKindOfFilter(int filterIndex) {
  if (filterIndex < 0 || filterIndex >= static_cast<int>(std::size(kExtensions))) return std::nullopt;
  return static_cast<FileKind>(filterIndex);
}

std::optional<FileKind> FileKindOfPath(std::string_view path) {
  const std::string_view extension = PathExtension(path);
  for (int index = 0; index < static_cast<int>(std::size(kExtensions)); ++index) {
    if (SameIgnoringCase(extension, kExtensions[index])) return static_cast<FileKind>(index);
  }
  return std::nullopt;
}

std::string_view PathExtension(std::string_view path) {
  const size_t dot = path.rfind('.');
  // A dot at the start of the path or right after a separator begins a name such as ".csv", which
  // therefore has no extension.
  if (dot == std::string_view::npos || dot == 0) return {};
  if (path[dot - 1] == '/' || path[dot - 1] == '\\') return {};
  const std::string_view extension = path.substr(dot + 1);
  // "a.b c" and "x.d/y" give no extension; "report.CSV" gives "CSV", which FileKindOfPath maps to
  // Csv.
  if (extension.find_first_of(" /\\") != std::string_view::npos) return {};
  return extension;
}

std::string EnsureExtension(std::string_view path, int filterIndex) {
  if (path.empty()) return {};
  const std::optional<FileKind> kind = FileKindOfFilter(filterIndex);
  const std::string_view wanted = kind ? ExtensionOf(*kind) : std::string_view();
  // With filter 1, "report" becomes "report.csv", "Report.CSV" stays as it is and "data.xlsx"
  // becomes "data.xlsx.csv".
  if (SameIgnoringCase(PathExtension(path), wanted)) return std::string(path);
  return std::string(path) + "." + std::string(wanted);
}

std::unique_ptr<Workbook> LoadWorkbookFile(FileKind kind, ModelObserver* window, const std::string& path,
                                           std::string* error) {
  std::unique_ptr<Workbook> workbook;
  switch (kind) {
    case FileKind::Xlsx: workbook = LoadXlsx(window, path, error); break;
    case FileKind::Csv: workbook = LoadCsv(window, path, error); break;
    case FileKind::Tsv: workbook = LoadTsv(window, path, error); break;
  }
  // The workbook is named after the full path, and only when loading succeeded.
  if (workbook) workbook->SetName(path);
  return workbook;
}

bool SaveWorkbookFile(FileKind kind, const Workbook& workbook, const std::string& path, std::string* error) {
  switch (kind) {
    case FileKind::Xlsx: return SaveXlsx(workbook, path, error);
    // Csv and Tsv hold one sheet, so only the active sheet is written.
    case FileKind::Csv: return SaveCsv(workbook.GetActiveSheet(), path, error);
    case FileKind::Tsv: return SaveTsv(workbook.GetActiveSheet(), path, error);
  }
  return false;
}

}  // namespace tablyx
