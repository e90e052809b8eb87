/*
 * Draws the border picker's two surfaces into platform images: the popup, with a preview square of
 * the block's edges, a list of six line styles and a row of presets, and the toolbar face, with
 * its square and arrow. Each painter first clears the clip and fills the whole image, so a paint
 * never depends on an earlier one. The popup painters call StyleEntryAt and PresetEntryAt for
 * their hover boxes, so the lit entry is the one those hit tests report for the pointer.
 */
#include "features/border_popup_painter.h"

#include "features/picker_face.h"
#include "grid/line_styles.h"
#include "platform/image.h"

namespace tablyx {
namespace {

constexpr platform::Colour kBlack = 0x000000;
constexpr platform::Colour kTick = 0xaaaaaa;
constexpr platform::Colour kChosenFrame = 0xdddddd;
// Styles are numbered 1 to 6. Style s is drawn at y = 20 * s, inside list entry s - 1, so style 1
// lies at y 20 in entry 0, which spans y 11 to 29.
constexpr int kStyleCount = 6;

struct Segment {
  int x1, y1, x2, y2;
};

void Lines(platform::Image& image, std::initializer_list<Segment> segments, platform::Colour colour) {
  for (const Segment& s : segments) image.Line(s.x1, s.y1, s.x2, s.y2, colour);
}

// The square runs from (20, 30) to (100, 110). Each tick starts at a corner and points outward,
// for example from (14, 30) to (20, 30) at the top left.
void PaintCornerTicks(platform::Image& image, bool manyRows, bool manyColumns) {
  Lines(image, {{14, 30, 20, 30}, {20, 24, 20, 30}, {100, 116, 100, 110}, {106, 110, 100, 110},
                {100, 30, 100, 24}, {100, 30, 106, 30}, {20, 110, 14, 110}, {20, 110, 20, 116}}, kTick);
  // These ticks sit at y 70 and x 60, where the inner lines meet the frame.
  if (manyRows) Lines(image, {{20, 65, 20, 75}, {14, 70, 20, 70}, {100, 65, 100, 75}, {106, 70, 100, 70}}, kTick);
  if (manyColumns) Lines(image, {{55, 30, 65, 30}, {60, 30, 60, 24}, {55, 110, 65, 110}, {60, 110, 60, 116}}, kTick);
}

// The edge's state is passed as the style of a black BorderLine, and DrawStyledLine draws it.
void PaintEdge(platform::Image& image, const EdgeState& edge, Segment s) {
  DrawStyledLine(image, s.x1, s.y1, s.x2, s.y2, BorderLine{kBlack, edge.state});
}

// The inner lines cross the middle of the square, at y 70 and at x 60. They are drawn after the
// frame, and only when the block has more than one row or more than one column.
void PaintPreview(platform::Image& image, const BorderPopupView& view) {
  PaintCornerTicks(image, view.manyRows, view.manyColumns);
  PaintEdge(image, view.edges[kTopEdge], {20, 30, 100, 30});
  PaintEdge(image, view.edges[kLeftEdge], {20, 30, 20, 110});
  PaintEdge(image, view.edges[kRightEdge], {100, 30, 100, 110});
  PaintEdge(image, view.edges[kBottomEdge], {20, 110, 100, 110});
  if (view.manyRows) PaintEdge(image, view.edges[kInnerHorizontal], {20, 70, 100, 70});
  if (view.manyColumns) PaintEdge(image, view.edges[kInnerVertical], {60, 30, 60, 110});
}

void PaintStyleList(platform::Image& image, const BorderPopupView& view) {
  const int entry = StyleEntryAt(view.pointerX, view.pointerY);
  if (entry >= 0) image.Box(120, entry * 20 + 11, 120, 19, kPickerHover);
  // chosenIndex i frames the entry that holds style i + 1. For i = 3 the frame spans y 71 to 89
  // around the style-4 line at y 80. The frame is drawn after the hover box, so it stays visible
  // on top of it.
  const int top = view.chosenIndex * 20 + 11;
  Lines(image, {{120, top, 239, top}, {120, top + 18, 239, top + 18}, {120, top, 120, top + 18},
                {239, top, 239, top + 18}}, kChosenFrame);
  for (int style = 1; style <= kStyleCount; ++style)
    DrawStyledLine(image, 130, 20 * style, 230, 20 * style, BorderLine{kBlack, style});
}

void PresetLine(platform::Image& image, bool set, Segment s) {
  // The dotted branch steps only toward larger x or y, so it expects x1 <= x2 and y1 <= y2, as
  // every caller passes. A span from 12 to 26 lights 8 pixels.
  if (set) return image.Line(s.x1, s.y1, s.x2, s.y2, kBlack);
  // Unset edges as grey dots, a pixel at every second step.
  const int dx = s.x2 > s.x1 ? 1 : 0, dy = s.y2 > s.y1 ? 1 : 0;
  for (int x = s.x1, y = s.y1; x <= s.x2 && y <= s.y2; x += 2 * dx, y += 2 * dy) image.Pixel(x, y, kPickerArrow);
}

// Each icon fills a 20-pixel cell with its frame at offsets 2 to 16. In the mask, bits 1, 2, 4 and
// 8 are the top, left, right and bottom edges, bit 16 is the middle horizontal and bit 32 the
// middle vertical. Bits 128 and 64 are the two diagonals, which are drawn only when set and have
// no dotted form.
void PaintPresetIcon(platform::Image& image, int x, int y, int mask) {
  const int c = x + 2, d = x + 16, e = y + 2, f = y + 16;
  PresetLine(image, mask & 1, {c, e, d, e});
  PresetLine(image, mask & 2, {c, e, c, f});
  PresetLine(image, mask & 4, {d, e, d, f});
  PresetLine(image, mask & 8, {c, f, d, f});
  PresetLine(image, mask & 32, {x + 9, y + 3, x + 9, y + 15});
  PresetLine(image, mask & 16, {x + 3, y + 9, x + 15, y + 9});
  if (mask & 128) image.Line(c, e, d, f, kBlack);
  if (mask & 64) image.Line(c, f, d, e, kBlack);
}

void PaintPresetRow(platform::Image& image, const BorderPopupView& view) {
  const int entry = PresetEntryAt(view.pointerX, view.pointerY);
  if (entry >= 0) image.Box(entry * 20 + 10, 150, 20, 20, kPickerHover);
  // Preset j occupies x 10 + 20j to 29 + 20j, the same grid that PresetEntryAt reads.
  for (int j = 0; j < kBorderPresetCount; ++j) PaintPresetIcon(image, 10 + 20 * j, 150, kBorderPresets[j]);
}

}  // namespace

// The bounds are strict, so only x 121 to 239 and y 11 to 129 hit. (y - 10) / 20 then gives 0 to
// 5; for example, y = 71 gives entry 3.
int StyleEntryAt(int x, int y) {
  if (x <= 120 || x >= 240 || y <= 10 || y >= 130) return -1;
  return (y - 10) / 20;
}

// x 11 to 249 gives entries 0 to 11; for example, x = 55 gives 2, the icon at x 50.
int PresetEntryAt(int x, int y) {
  if (x <= 10 || x >= 250 || y <= 150 || y >= 170) return -1;
  return (x - 10) / 20;
}

void PaintBorderPopup(platform::Image& image, const BorderPopupView& view) {
  image.ClearClip();
  image.Box(0, 0, image.Width(), image.Height(), kPickerWhite);
  DrawOutline(image, kPickerHover);
  PaintPreview(image, view);
  PaintStyleList(image, view);
  PaintPresetRow(image, view);
}

// Zone 1 lights the square half and zone 2 lights the arrow half; any other value lights neither.
// The arrow is a chevron from (25, 7) down to (30, 12) and back up to (35, 7).
void PaintBorderPickerFace(platform::Image& image, int hoverZone) {
  image.ClearClip();
  image.Box(0, 0, image.Width(), image.Height(), kPickerWhite);
  if (hoverZone == 1) image.Box(1, 1, 18, 18, kPickerHover);
  if (hoverZone == 2) image.Box(21, 1, 18, 18, kPickerHover);
  Lines(image, {{2, 2, 16, 2}, {2, 2, 2, 16}, {16, 2, 16, 16}, {2, 16, 16, 16}, {9, 2, 9, 16}, {2, 9, 16, 9}},
        kBlack);
  Lines(image, {{25, 7, 30, 12}, {35, 7, 30, 12}}, kPickerArrow);
}

}  // namespace tablyx
