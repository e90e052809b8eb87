/*
 * Carries out new, load, open and save for one window, using the DocumentHost, the platform
 * dialogs and the workbook file readers and writers. Unsaved work is tracked by two counters:
 * NoteChange raises changes_, and New or Saved copy it into savedAt_, so HasUnsavedWork is simply
 * their inequality. xlsxFile_ holds the .xlsx path last loaded or written, which lets QuickSave
 * write back without a dialog. Load and New first go through MayDiscardWork, which may itself
 * save. On failure, Write and Install show a message and skip the renaming, the replacement and
 * Saved.
 */
#include "features/file_commands.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

#include "features/document_host.h"
#include "features/window_title.h"
#include "io/file_error.h"
#include "model/workbook.h"
#include "platform/window.h"

namespace tablyx {

namespace {

constexpr const char* kMessageTitle = "Tablyx";

// Returns the text after the last '/' or '\'. For example, "dir\\b.csv" gives "b.csv", and a path
// with no separator is returned whole.
std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file counts as existing only when it opens for reading.
bool CanBeRead(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The path and format chosen in a file dialog; none when it was cancelled.
struct Choice {
  std::string path;
  FileKind kind;
};

// A cancelled dialog, a filter index with no FileKind, or an empty result from EnsureExtension all
// give none, which callers treat as a cancel.
std::optional<Choice> ChoiceOf(const std::optional<platform::ChosenFile>& chosen) {
  if (!chosen) return std::nullopt;
  const std::optional<FileKind> kind = FileKindOfFilter(chosen->filterIndex);
  std::string path = EnsureExtension(chosen->path, chosen->filterIndex);
  if (!kind || path.empty()) return std::nullopt;
  return Choice{std::move(path), *kind};
}

}  // namespace

// Built once, on the first call, and shared by every dialog.
const std::vector<platform::FileFilter>& FileFilters() {
  static const std::vector<platform::FileFilter> filters = {
      {"Microsoft Excel (*.xlsx)", "*.xlsx"},
      {"Comma Separated Values (*.csv)", "*.csv"},
      {"Tabstop Separated Values (*.tsv)", "*.tsv"},
  };
  return filters;
}

FileCommands::FileCommands(DocumentHost& host, platform::Window& window, ModelObserver& observer)
    : host_(host), window_(window), observer_(observer) {}

bool FileCommands::Save() {
  // The open edit is stored before the dialog, so what was typed is part of the file.
  host_.FinishEditing();
  const std::optional<Choice> choice =
      ChoiceOf(platform::GetDialogs().SaveFile(window_, "Save File", "", FileFilters()));
  if (!choice || !MayOverwrite(choice->path)) return false;
  return Write(choice->kind, choice->path);
}

bool FileCommands::QuickSave() {
  host_.FinishEditing();
  const std::string& name = host_.GetWorkbook().GetName();
  // The dialog is skipped only when xlsxFile_ is set and the workbook's name still equals it.
  // Write sets that name on every successful save.
  if (!xlsxFile_.empty() && name == xlsxFile_) return Write(FileKind::Xlsx, name);
  return Save();
}

void FileCommands::Load() {
  if (!MayDiscardWork()) return;
  const std::optional<Choice> choice =
      ChoiceOf(platform::GetDialogs().OpenFile(window_, "Load File", "", FileFilters()));
  if (choice) Install(choice->kind, choice->path);
}

bool FileCommands::Open(const std::string& path) {
  const std::optional<FileKind> kind = FileKindOfPath(path);
  if (!kind) {
    // An unknown extension is reported to the user, and the current workbook is left untouched.
    platform::GetDialogs().Message(window_, kMessageTitle,
                                   "Die Datei „" + path +
                                       "“ kann nicht geöffnet werden: Tablyx liest nur .xlsx-, .csv- und .tsv-Dateien.");
    return false;
  }
  return Install(*kind, path);
}

void FileCommands::New() {
  if (!MayDiscardWork()) return;
  host_.ReplaceWorkbook(std::make_unique<Workbook>(std::string(kNewWorkbookName), &observer_));
  // Setting savedAt_ to changes_ marks the empty workbook as clean. Clearing xlsxFile_ makes the
  // next Ctrl+S ask for a path.
  savedAt_ = changes_;
  xlsxFile_.clear();
}

bool FileCommands::MayDiscardWork() {
  host_.FinishEditing();
  if (!HasUnsavedWork()) return true;
  const std::string text =
      "Die Änderungen an „" + FileName(host_.GetWorkbook().GetName()) + "“ wurden nicht gespeichert. Jetzt speichern?";
  switch (platform::GetDialogs().YesNoCancel(window_, kMessageTitle, text)) {
    // The result of QuickSave decides the answer, so a cancelled or failed save keeps the work.
    case platform::Answer::Yes: return QuickSave();
    case platform::Answer::No: return true;
    case platform::Answer::Cancel: break;
  }
  return false;
}

bool FileCommands::Write(FileKind kind, const std::string& path) {
  std::string error;
  if (!SaveWorkbookFile(kind, host_.GetWorkbook(), path, &error)) {
    // When the writer gives no message, one is built from EIO, so the user always sees a reason.
    if (error.empty()) error = WriteErrorMessage(path, EIO);
    platform::GetDialogs().Message(window_, kMessageTitle, error);
    return false;
  }
  // The saved path becomes the workbook's name, which QuickSave compares later.
  host_.GetWorkbook().SetName(path);
  Saved(kind, path);
  return true;
}

bool FileCommands::Install(FileKind kind, const std::string& path) {
  std::string error;
  std::unique_ptr<Workbook> loaded = LoadWorkbookFile(kind, &observer_, path, &error);
  if (!loaded) {
    if (error.empty()) error = ReadErrorMessage(path, EIO);
    platform::GetDialogs().Message(window_, kMessageTitle, error);
    return false;
  }
  // ReplaceWorkbook releases the previous workbook, and only a successful load reaches this line.
  host_.ReplaceWorkbook(std::move(loaded));
  Saved(kind, path);
  return true;
}

void FileCommands::Saved(FileKind kind, const std::string& path) {
  window_.SetTitle(WindowTitle(path));
  savedAt_ = changes_;
  // Only an .xlsx path is remembered. A .csv or .tsv path clears it, so the next Ctrl+S asks for a
  // path again.
  if (kind == FileKind::Xlsx) {
    xlsxFile_ = path;
  } else {
    xlsxFile_.clear();
  }
}

bool FileCommands::MayOverwrite(const std::string& path) {
  // When no readable file is at the path, it is written without asking. Otherwise only a Yes
  // answer allows the overwrite.
  if (!CanBeRead(path)) return true;
  const std::string text = "File " + FileName(path) + " already exists. Override?";
  return platform::GetDialogs().YesNo(window_, "Override File?", text) == platform::Answer::Yes;
}

}  // namespace tablyx
