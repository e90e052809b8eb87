#pragma once

#include <cstdint>
#include <string_view>

namespace tablyx::filter_popup {

// The filter popup's geometry in canvas pixels (origin at its top-left
// corner), shared by its painting and its hit test. The scroll bar, the
// links' click boxes, the search box's use and the wheel step are our own.

// A box of pixels with both edges included.
struct PixelBox {
  int left, top, right, bottom;
  constexpr bool Holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

inline constexpr int kWidth = 250;
inline constexpr int kHeight = 350;
inline constexpr uint32_t kOutlineColour = 0xdddddd;  // around the whole canvas
inline constexpr uint32_t kLinkColour = 0xff0000;     // blue, 0xBBGGRR

// Texts, each with the point its "Arial" 10 (links: 8 underlined) text starts at.
struct Label {
  std::string_view text;
  int x, y;
};
inline constexpr Label kSortAscendingLabel{"A->Z Sortieren", 5, 5};
inline constexpr Label kSortDescendingLabel{"Z->A Sortieren", 5, 25};
inline constexpr Label kFilterLabel{"Nach Werten Filtern:", 5, 45};
inline constexpr Label kCheckAllLabel{"Alle", 5, 87};
inline constexpr Label kCheckNoneLabel{"Kein", 65, 87};
inline constexpr Label kApplyLabel{"Anwenden", 8, 327};
inline constexpr Label kCancelLabel{"Abbrechen", 133, 327};
// Shown in "Arial" 10 italic for the empty text.
inline constexpr std::string_view kEmptyValueLabel = "(leer)";

// Outlined boxes: x, y, width, height.
struct Outline {
  int x, y, width, height;
};
inline constexpr Outline kSearchBox{5, 65, 240, 20};
inline constexpr Outline kMagnifier{226, 66, 18, 18};  // the image inside the search box
inline constexpr Outline kApplyButton{5, 325, 115, 20};
inline constexpr Outline kCancelButton{130, 325, 115, 20};

// The value list: clipped to this box, row k at y = kListTop + kRowHeight * k.
inline constexpr Outline kListClip{1, 105, 248, 220};
inline constexpr int kListTop = 105;
inline constexpr int kRowHeight = 20;
inline constexpr int kVisibleRows = 11;
inline constexpr int kCheckBoxX = 5;       // the 12 x 12 box at (kCheckBoxX, row y + kCheckBoxDy)
inline constexpr int kCheckBoxDy = 2;
inline constexpr int kCheckBoxSize = 12;
inline constexpr int kValueTextX = 25;

// Where clicks land.
inline constexpr PixelBox kSortAscendingHit{0, 6, kWidth - 1, 24};
inline constexpr PixelBox kSortDescendingHit{0, 26, kWidth - 1, 44};
inline constexpr PixelBox kCheckBoxesHit{6, 106, 17, 324};  // and inside one row's box, see RowAtY
inline constexpr PixelBox kApplyHit{6, 326, 119, 344};
inline constexpr PixelBox kCancelHit{131, 326, 244, 344};
inline constexpr PixelBox kCheckAllHit{5, 87, 35, 101};
inline constexpr PixelBox kCheckNoneHit{65, 87, 95, 101};
inline constexpr PixelBox kSearchHit{5, 65, 244, 84};

// The scroll bar at the right of the list, drawn only when the list is longer
// than its visible rows; value texts are clipped before it.
inline constexpr PixelBox kScrollBar{236, 105, 247, 324};
inline constexpr int kMinThumbHeight = 16;
inline constexpr int kWheelRows = 3;  // rows per wheel step

// The visible row whose check box a y lies in, strictly inside its 16 middle
// pixels (105 + 20k + 2 < y < 105 + 20k + 18), or -1.
constexpr int RowAtY(int y) {
  if (y <= kListTop) return -1;
  int k = (y - kListTop) / kRowHeight;
  int inside = (y - kListTop) % kRowHeight;
  if (k >= kVisibleRows || inside <= kCheckBoxDy || inside >= kRowHeight - kCheckBoxDy) return -1;
  return k;
}

}  // namespace tablyx::filter_popup
