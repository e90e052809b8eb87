#pragma once

#include <functional>

#include "platform/tool_window.h"

namespace tablyx {

class MainWindow;

// The non-modal "Suchen" window: each "Nächster" selects the next cell after the active one whose shown text contains the
// search text, wrapping to the top once. Nothing is told when nothing matches.
class FindDialog {
 public:
  explicit FindDialog(MainWindow& main);
  FindDialog(const FindDialog&) = delete;
  FindDialog& operator=(const FindDialog&) = delete;

  // Restored if minimised, brought forward, the field given the focus.
  void Show();
  void FindNext();
  platform::ToolWindow& GetWindow() { return window_; }
  int GetField() const { return field_; }

 private:
  MainWindow& main_;
  platform::ToolWindow window_;
  int field_;
};

// Ctrl+F: the window's find dialog, made on first use, shown. Its close box
// releases it, and with it the search text.
void ShowFindDialog(MainWindow& main);

}  // namespace tablyx
