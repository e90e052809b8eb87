#pragma once

#include "platform/tool_window.h"

namespace tablyx {

class GridHost;
class GridView;

// The non-modal "Suchen" window: each "Nächster" selects the next cell after the active one whose shown text contains the
// search text, wrapping to the top once. Nothing is told when nothing matches.
class FindDialog {
 public:
  // Searches the active sheet of host's workbook and selects through grid;
  // owner is the window the dialog stays in front of.
  FindDialog(GridHost& host, GridView& grid, platform::Window& owner);
  FindDialog(const FindDialog&) = delete;
  FindDialog& operator=(const FindDialog&) = delete;

  // Restored if minimised, brought forward, the field given the focus.
  void Show();
  void FindNext();
  platform::ToolWindow& GetWindow() { return window_; }
  int GetField() const { return field_; }

 private:
  GridHost& host_;
  GridView& grid_;
  platform::ToolWindow window_;
  int field_;
};

}  // namespace tablyx
