#pragma once

#include <functional>

#include "platform/canvas.h"
#include "platform/popup.h"

namespace tablyx {

class Sheet;

// The small menu a right click on a tab opens above the pointer: rename,
// tab colour and delete, one 25-pixel row each.
class TabMenu {
 public:
  static constexpr int kWidth = 97;
  static constexpr int kHeight = 77;
  static constexpr int kRowHeight = 25;
  enum Row { kRename = 0, kColour = 1, kDelete = 2 };

  // (x, y): the pointer in the window's client coordinates; the menu stands above it.
  TabMenu(platform::Window& window, int x, int y, Sheet& sheet,
          std::function<void(TabMenu&, int row)> onChosen);
  Sheet& GetSheet() const { return sheet_; }
  platform::Canvas& GetCanvas() { return canvas_; }
  bool IsOpen() const { return popup_.IsOpen(); }
  void Close() { popup_.Close(); }

  // The row under a pointer y; the edge lines above and below the rows give
  // a row outside 0 to 2.
  static int RowAt(int y) { return (y + kRowHeight - 1) / kRowHeight - 1; }

 private:
  void Paint();

  Sheet& sheet_;
  platform::Popup popup_;
  platform::Canvas canvas_;
  std::function<void(TabMenu&, int)> onChosen_;
  int pointerY_ = 0;
};

}  // namespace tablyx
