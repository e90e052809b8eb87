#pragma once

#include "platform/application.h"

namespace tablyx {

// The places of the main window's controls, each a row of one table, so the
// opening and every resize read the same numbers.
enum class WindowPart {
  NewButton, OpenButton, SaveButton, FontNamePicker,
  BoldButton, ItalicButton, UnderlineButton, StrikeButton,
  AlignTopButton, AlignMiddleButton, AlignBottomButton,
  AlignLeftButton, AlignCentreButton, AlignRightButton,
  FontSizePicker, BorderPicker, FilterButton, AboutButton,
  FormulaLabel, FormulaBar, Grid, TabBar, SummaryBox,
};

// offset + perWidth * W + perHeight * H, where W and H are the client size.
struct LayoutTerm {
  int offset = 0;
  int perWidth = 0;
  int perHeight = 0;
  int At(int w, int h) const { return offset + perWidth * w + perHeight * h; }
};

struct LayoutRow {
  WindowPart part;
  LayoutTerm x, y, width, height;
};

// Where a part goes in a client area of w x h. Sizes never fall below 0, so
// a window shrunk below its controls only hides what no longer fits.
platform::Rect PlaceOf(WindowPart part, int w, int h);

}  // namespace tablyx
