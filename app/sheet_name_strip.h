#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace tablyx {

class Workbook;

// The strip under the grid that names the sheets. For now it shows the tabs
// in workbook order with the active one white; switching, adding and renaming
// sheets come with the tab bar proper.
class SheetNameStrip {
 public:
  SheetNameStrip(platform::Window& window, int x, int y, int width, int height);
  void SetBounds(int x, int y, int width, int height);
  void Redraw(const Workbook& workbook);
  platform::Canvas& GetCanvas() { return canvas_; }

 private:
  platform::Canvas canvas_;
};

}  // namespace tablyx
