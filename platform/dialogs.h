#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/colour.h"

namespace tablyx::platform {

class Window;

struct FileFilter {
  std::string label;    // e.g. "Excel-Arbeitsmappe (*.xlsx)"
  std::string pattern;  // e.g. "*.xlsx"
};

struct ChosenFile {
  std::string path;
  int filterIndex = 0;  // counted from 0 in the list given
};

enum class Answer { Yes, No, Cancel };

// Every modal question goes through this interface so that tests can answer
// them; the program uses the toolkit's dialogs, tests install their own.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual std::optional<ChosenFile> OpenFile(Window& parent, const std::string& title,
                                             const std::string& initialName,
                                             const std::vector<FileFilter>& filters) = 0;
  virtual std::optional<ChosenFile> SaveFile(Window& parent, const std::string& title,
                                             const std::string& initialName,
                                             const std::vector<FileFilter>& filters) = 0;
  virtual Answer YesNo(Window& parent, const std::string& title, const std::string& text) = 0;
  virtual Answer YesNoCancel(Window& parent, const std::string& title,
                             const std::string& text) = 0;
  virtual void Message(Window& parent, const std::string& title, const std::string& text) = 0;
  virtual std::optional<Colour> ChooseColour(Window& parent, Colour initial) = 0;
};

// The dialogs in use: the toolkit's unless a test installed others.
Dialogs& GetDialogs();
void SetDialogs(Dialogs* dialogs);  // none restores the fallback, else the toolkit's
// What answers when nothing is installed: a test run puts one here that
// fails the test instead of waiting forever for a modal dialog nobody sees.
void SetFallbackDialogs(Dialogs* dialogs);

}  // namespace tablyx::platform
