#pragma once

#include <functional>

#include "commands/cell_borders.h"
#include "features/picker_popup.h"

namespace tablyx::platform {
class Canvas;
class Window;
}  // namespace tablyx::platform

namespace tablyx {

class Sheet;

// The toolbar's border control. Its arrow half opens a popup that shows the
// selected block's lines, gathered at each opening, a list of line styles
// and twelve presets that draw, or on a second click remove, lines.
class BorderPicker {
 public:
  static constexpr int kPopupWidth = 260;
  static constexpr int kPopupHeight = 180;
  static constexpr int kInitialStyleIndex = 3;  // the thin line

  // activeSheet gives the sheet whose selection is framed; repaint shows the
  // changed cells.
  BorderPicker(platform::Canvas& canvas, platform::Window& window, std::function<Sheet&()> activeSheet,
               std::function<void()> repaint);

  PickerPopup& GetPopup() { return popup_; }
  const BlockEdges& GetEdges() const { return edges_; }
  int GetChosenIndex() const { return chosenIndex_; }

 private:
  void PaintFace();
  void Hover(int x);
  void Open();
  void PaintPopup();
  void PopupClick(int x, int y);

  platform::Canvas& canvas_;
  platform::Window& window_;
  std::function<Sheet&()> activeSheet_;
  std::function<void()> repaint_;
  PickerPopup popup_;
  BlockEdges edges_{};
  int chosenIndex_ = kInitialStyleIndex;
  int hoverZone_ = 0;    // 0 none, 1 the square, 2 the arrow
  int paintedZone_ = 0;  // the hover zone at the last painting
  bool manyRows_ = false, manyColumns_ = false;
  int pointerX_ = -1, pointerY_ = -1;
};

}  // namespace tablyx
