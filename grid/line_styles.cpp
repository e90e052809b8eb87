#include "grid/line_styles.h"

#include <cmath>
#include <initializer_list>

#include "grid/grid_metrics.h"
#include "platform/image.h"

namespace tablyx {
namespace {

constexpr int kMixedStyle = -2;

// How a style draws along the line: every `period` steps a piece of
// `piece` steps (0 is a single pixel; a period of 0 is a solid line),
// repeated at the perpendicular offsets given.
struct LineStyle {
  int code;
  int period;
  int piece;
  std::initializer_list<int> offsets;
};

constexpr LineStyle kStyles[] = {
    {1, 2, 0, {0}},        // dotted
    {2, 4, 1, {0}},        // short dashes: 2 drawn, 2 left out
    {3, 5, 2, {0}},        // dashes: 3 drawn, 2 left out
    {4, 0, 0, {0}},        // thin
    {5, 0, 0, {0, 1}},     // medium: doubled to one side
    {6, 0, 0, {-1, 1}},    // double: both sides, not the centre
    {kMixedStyle, 0, 0, {-1, 0, 1}},
};

const LineStyle* Find(int code) {
  for (const LineStyle& style : kStyles)
    if (style.code == code) return &style;
  return nullptr;
}

}  // namespace

void DrawStyledLine(platform::Image& image, int x1, int y1, int x2, int y2, const BorderLine& line) {
  const LineStyle* style = Find(line.lineStyle);
  if (!style) return;
  const platform::Colour colour = line.lineStyle == kMixedStyle ? kMixedBorderColour : line.colour;
  const double dx = double(x2) - x1, dy = double(y2) - y1;
  // Border lines run along the axes; their direction needs no trigonometry.
  const bool straight = dx == 0 || dy == 0;
  const double distance = straight ? std::abs(dx) + std::abs(dy) : std::hypot(dx, dy);
  const double c = distance == 0 ? 1 : dx / distance, s = distance == 0 ? 0 : dy / distance;
  const int length = static_cast<int>(std::lround(distance));
  for (int offset : style->offsets) {
    // Perpendicular to the direction: below a line drawn to the right, left of one drawn downwards.
    const double ox = x1 - s * offset, oy = y1 + c * offset;
    auto at = [&](int i, double base, double step) { return static_cast<int>(std::lround(base + step * i)); };
    if (style->period == 0) {
      image.Line(at(0, ox, c), at(0, oy, s), at(length, ox, c), at(length, oy, s), colour);
      continue;
    }
    for (int i = 0; i <= length; i += style->period) {
      const int end = std::min(i + style->piece, length);
      image.Line(at(i, ox, c), at(i, oy, s), at(end, ox, c), at(end, oy, s), colour);
    }
  }
}

}  // namespace tablyx
