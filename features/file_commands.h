#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/file_kind.h"
#include "platform/dialogs.h"

namespace tablyx {

class DocumentHost;
class ModelObserver;

namespace platform {
class Window;
}

// The dialogs' filter list, in the order of FileKind.
const std::vector<platform::FileFilter>& FileFilters();

// New, open and save for one window. Remembers whether the user changed the
// workbook since it was created, loaded or saved, and asks before such work
// is dropped. Every failure is told to the user, and a failed load or save
// leaves the workbook, its name and the window title as they were.
class FileCommands {
 public:
  FileCommands(DocumentHost& host, platform::Window& window, ModelObserver& observer);

  // The save button: asks for a path and a format every time. True when saved.
  bool Save();
  // Ctrl+S: writes the workbook's own file without asking when it was loaded
  // from or last saved as .xlsx (nothing is lost then), else as Save.
  bool QuickSave();
  // The open button and Ctrl+O.
  void Load();
  // A file named on the command line, its format by its extension.
  bool Open(const std::string& path);
  // The new button and Ctrl+N: an empty workbook; the title stays.
  void New();
  // Asks whether to save changed work ("Ja" saves first, "Nein" drops it,
  // "Abbrechen" goes back). True when the workbook may be dropped.
  bool MayDiscardWork();

  // A user command changed the workbook.
  void NoteChange() { ++changes_; }
  bool HasUnsavedWork() const { return changes_ != savedAt_; }

 private:
  bool Write(FileKind kind, const std::string& path);
  bool Install(FileKind kind, const std::string& path);
  void Saved(FileKind kind, const std::string& path);
  bool MayOverwrite(const std::string& path);

  DocumentHost& host_;
  platform::Window& window_;
  ModelObserver& observer_;
  uint64_t changes_ = 0;
  uint64_t savedAt_ = 0;
  // The .xlsx file the workbook was loaded from or last saved as, or empty.
  std::string xlsxFile_;
};

}  // namespace tablyx
