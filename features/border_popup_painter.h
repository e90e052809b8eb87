#pragma once

#include "commands/cell_borders.h"

namespace tablyx::platform {
class Image;
}

namespace tablyx {

// What the border popup shows, in its 260 x 180 canvas's pixels.
struct BorderPopupView {
  const BlockEdges& edges;
  bool manyRows;     // the block has inner horizontal lines to show
  bool manyColumns;  // and inner vertical ones
  int chosenIndex;   // line-style list entry, 0 to 5
  int pointerX, pointerY;
};

// The preview square whose edges show the block's lines (grey mark where the
// cells disagree), the six line styles and the row of twelve presets.
void PaintBorderPopup(platform::Image& image, const BorderPopupView& view);

// The toolbar face: a square with a cross, and the arrow half lit in its hover zone.
void PaintBorderPickerFace(platform::Image& image, int hoverZone);

// Hit tests of the popup: the line-style entry or preset under the pointer.
int StyleEntryAt(int x, int y);   // -1 outside the list
int PresetEntryAt(int x, int y);  // -1 outside the row

}  // namespace tablyx
