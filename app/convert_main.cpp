// tablyx-convert [--sheet N] INPUT OUTPUT: converts between the file formats
// of Tablyx without a window. The formats follow the file name extensions.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>

#include "io/file_error.h"
#include "io/text/csv_tsv.h"
#include "io/xlsx/xlsx_reader.h"
#include "io/xlsx/file_limits.h"
#include "io/xlsx/xlsx_writer.h"
#include "model/workbook.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ under -fsanitize=address; Clang reports the same through
// __has_feature(address_sanitizer), which is only tested where the compiler provides
// __has_feature.
#define TABLYX_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABLYX_LEAK_CHECKED 1
#endif
#endif

namespace {

#ifdef TABLYX_LEAK_CHECKED
// Read at the end of main to choose between freeing the workbook and releasing it unfreed.
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

using tablyx::Sheet;
using tablyx::Workbook;

constexpr int kExitUsage = 2;   // bad arguments
constexpr int kExitInput = 3;   // the input cannot be read
constexpr int kExitOutput = 4;  // the output cannot be written

// Printed to stdout for -h or --help and to stderr after every usage error; the exit codes it
// lists are the constants above.
constexpr const char* kUsage =
    "Aufruf: tablyx-convert [--sheet N] EINGABE AUSGABE\n"
    "Liest EINGABE und schreibt AUSGABE; das Format folgt jeweils der Dateiendung\n"
    "(.csv: durch \";\" getrennt, .tsv: durch Tabulatoren getrennt, UTF-8;\n"
    ".xlsx: die ganze Arbeitsmappe).\n"
    "  --sheet N  schreibt das N-te Tabellenblatt (ab 1 gezählt) statt des aktiven.\n"
    "Rückgabewert: 0 bei Erfolg, 2 bei falschem Aufruf, 3 wenn die Eingabe nicht\n"
    "gelesen, 4 wenn die Ausgabe nicht geschrieben werden kann.\n";

enum class Format { Csv, Tsv, Xlsx };

struct Extension {
  std::string_view suffix;
  Format format;
};
// The suffixes must be written in lowercase, because FormatOf lowers only the path's letters
// before comparing.
constexpr Extension kExtensions[] = {
    {".csv", Format::Csv},
    {".tsv", Format::Tsv},
    {".xlsx", Format::Xlsx},
};

// Compares the end of the path with each suffix, ignoring the case of A to Z: "Report.XLSX" ends
// in ".XLSX", which is lowered to ".xlsx" and so gives Xlsx. A path no longer than the suffix,
// such as ".csv" on its own, is skipped, and a path with no known ending gives nullopt.
std::optional<Format> FormatOf(std::string_view path) {
  for (const Extension& extension : kExtensions) {
    if (path.size() <= extension.suffix.size()) continue;
    std::string_view tail = path.substr(path.size() - extension.suffix.size());
    bool same = true;
    for (size_t i = 0; i < tail.size(); ++i) {
      char c = tail[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = same && c == extension.suffix[i];
    }
    if (same) return extension.format;
  }
  return std::nullopt;
}

// A null result leaves the reason in *error; Csv and Tsv differ only in the reader called.
std::unique_ptr<Workbook> LoadAs(Format format, const std::string& path, std::string* error) {
  switch (format) {
    case Format::Csv: return tablyx::LoadCsv(nullptr, path, error);
    case Format::Tsv: return tablyx::LoadTsv(nullptr, path, error);
    case Format::Xlsx: return tablyx::LoadXlsx(nullptr, path, error);
  }
  return nullptr;
}

// The readers tell running out of memory themselves; this is the last line,
// so that the user never sees "terminate called" instead of a message.
std::unique_ptr<Workbook> Load(Format format, const std::string& path, std::string* error) {
  // Both exceptions are reported as ENOMEM with the input's path, replacing whatever text the
  // reader had put into *error.
  try {
    return LoadAs(format, path, error);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  *error = tablyx::ReadErrorMessage(path, ENOMEM);
  return nullptr;
}

// Text formats hold one sheet; a workbook file holds all of them.
bool SaveAs(Format format, const Workbook& workbook, const Sheet& sheet, const std::string& path,
            std::string* error) {
  // Only Xlsx writes the whole workbook; the text formats write just the sheet passed in, so
  // --sheet only affects .csv and .tsv output.
  switch (format) {
    case Format::Csv: return tablyx::SaveCsv(sheet, path, error);
    case Format::Tsv: return tablyx::SaveTsv(sheet, path, error);
    case Format::Xlsx: return tablyx::SaveXlsx(workbook, path, error);
  }
  return false;
}

// Works like Load on the writing side: an allocation failure becomes an ENOMEM message for the
// output path and a false result.
bool Save(Format format, const Workbook& workbook, const Sheet& sheet, const std::string& path,
          std::string* error) {
  try {
    return SaveAs(format, workbook, sheet, path, error);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  *error = tablyx::WriteErrorMessage(path, ENOMEM);
  return false;
}

// Returns the status it was given, so a caller can write "return Fail(...)".
int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "tablyx-convert: %s\n", message.c_str());
  return status;
}

// Always gives exit status 2 and prints the usage text after the message.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "tablyx-convert: %s\n%s", message.c_str(), kUsage);
  return kExitUsage;
}

// Accepts only plain decimal digits, from one to nine of them, so the largest possible value,
// 999999999, fits in an int without overflow. A sign, a space, empty text or zero ("0", "000")
// gives nullopt.
std::optional<int> ParseSheetNumber(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1) return std::nullopt;
  return number;
}

}  // namespace

// Reads the arguments from left to right: they are options until "--" and paths after it, and
// exactly two paths are needed. Then it loads the input, picks the active sheet or the --sheet
// one, saves, and may warn for .xlsx output.
int main(int argc, char** argv) {
  std::optional<int> sheetNumber;
  std::string paths[2];
  int pathCount = 0;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    // Help is only shown if it comes before any error: in "a b c -h" the third path fails first.
    if (options && (argument == "-h" || argument == "--help")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "--sheet" || argument.substr(0, 8) == "--sheet=")) {
      std::string_view value;
      // "--sheet 3" takes the next argument, while "--sheet=3" takes the text after "="; so
      // "--sheet=" alone gives empty text and is rejected. A repeated --sheet replaces the earlier
      // number.
      if (argument == "--sheet") {
        if (i + 1 >= argc) return UsageError("Nach --sheet fehlt die Nummer des Tabellenblatts.");
        value = argv[++i];
      } else {
        value = argument.substr(8);
      }
      sheetNumber = ParseSheetNumber(value);
      if (!sheetNumber) return UsageError("Ungültige Nummer des Tabellenblatts: „" + std::string(value) + "“.");
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      return UsageError("Unbekannte Option „" + std::string(argument) + "“.");
    } else {
      // A lone "-" is not an option, because an option must be longer than one character, so it
      // counts as a path, as does every argument after "--".
      if (pathCount == 2) return UsageError("Zu viele Dateien angegeben.");
      paths[pathCount++] = std::string(argument);
    }
  }
  if (pathCount < 2) return UsageError(pathCount == 0 ? "Eingabe- und Ausgabedatei fehlen." : "Die Ausgabedatei fehlt.");

  const std::string& input = paths[0];
  const std::string& output = paths[1];
  std::optional<Format> inputFormat = FormatOf(input);
  if (!inputFormat) return UsageError("Unbekanntes Format der Eingabe „" + input + "“ (erwartet: .csv, .tsv oder .xlsx).");
  std::optional<Format> outputFormat = FormatOf(output);
  if (!outputFormat) return UsageError("Unbekanntes Format der Ausgabe „" + output + "“ (erwartet: .csv, .tsv oder .xlsx).");

  std::string error;
  std::unique_ptr<Workbook> workbook = Load(*inputFormat, input, &error);
  if (!workbook) return Fail(kExitInput, error);

  const Sheet* sheet = &workbook->GetActiveSheet();
  if (sheetNumber) {
    // sheetNumber is at least 1, so the index *sheetNumber - 1 is valid once the number does not
    // exceed the count. For example, --sheet 3 on a workbook with 2 sheets is a usage error (exit
    // 2), reported only after loading.
    if (*sheetNumber > workbook->GetSheetCount()) {
      return UsageError("Die Arbeitsmappe „" + input + "“ hat kein Tabellenblatt " + std::to_string(*sheetNumber) +
                        " (sie hat " + std::to_string(workbook->GetSheetCount()) + ").");
    }
    sheet = &workbook->GetSheet(*sheetNumber - 1);
  }
  if (!Save(*outputFormat, *workbook, *sheet, output, &error)) return Fail(kExitOutput, error);
  // The warning goes to stderr after a successful write and leaves the exit status at 0.
  if (*outputFormat == Format::Xlsx) {
    std::string warning = tablyx::CellsBeyondOtherProgramsWarning(*workbook);
    if (!warning.empty()) std::fprintf(stderr, "tablyx-convert: Warnung: %s\n", warning.c_str());
  }
  // Freeing a million cells one by one takes longer than writing them, and
  // the process ends here: the system takes the memory back at once. Builds
  // with a leak checker free it, so that real leaks stay visible.
  if (!kLeakChecked) workbook.release();
  return 0;
}
