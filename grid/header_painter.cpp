/*
 * Paints the row-number and column-letter header images from the geometry alone. Each function
 * resizes its image only when the size changed, fills the header background, draws the separating
 * lines and then walks the geometry's spans, putting a centred label in each span's box. Row
 * labels are the span index as a decimal number; column labels come from ColumnLetters.
 */
#include "grid/header_painter.h"

#include <string>

#include "grid/grid_geometry.h"
#include "grid/grid_metrics.h"
#include "model/column_letters.h"
#include "model/cell_style.h"
#include "platform/image.h"

namespace tablyx {
namespace {

void EnsureSize(platform::Image& image, int width, int height) {
  if (image.Width() != width || image.Height() != height) image.Resize(width, height);
}

// A label centred in a box and cut at its edges.
void CentredLabel(platform::Image& image, const std::string& label, int x, int y, int w, int h) {
  const FontSpec* font = DefaultFont();
  const int textWidth = platform::Image::TextWidth(label, font);
  const int textHeight = platform::Image::TextHeight(label, font);
  // The clip cuts a label wider than its box instead of letting it run into the next header cell;
  // a 30-pixel label in a 20-pixel box starts at x - 5 from the integer centring below.
  image.SetClip(x, y, w, h);
  image.Text(x + (w - textWidth) / 2, y + (h - textHeight) / 2, label, font, 0x000000);
  image.ClearClip();
}

}  // namespace

void PaintRowHeader(platform::Image& image, const GridGeometry& geometry) {
  const int right = geometry.HeaderWidth();
  const int height = geometry.CanvasHeight();
  EnsureSize(image, geometry.DigitsWidth() + 11, height);
  image.Box(0, 0, right, height, kHeaderBackground);
  image.Line(right, 0, right, height, kHeaderLine);
  for (const Span& span : geometry.RowSpans()) {
    // Row spans are shifted down by the column header height, so the first row line sits below the
    // column-letter band even though this image covers the whole canvas height.
    const int y = kColumnHeaderHeight + span.start;
    image.Line(0, y, right, y, kHeaderLine);
    // A span of size zero still gets its line but no label; the label box is right - 1 wide so it
    // stays off the vertical line drawn at right.
    if (span.Size() > 0) CentredLabel(image, std::to_string(span.index), 0, y, right - 1, span.Size());
  }
}

void PaintColumnHeader(platform::Image& image, const GridGeometry& geometry) {
  const int width = geometry.CanvasWidth();
  EnsureSize(image, width, kCellAreaTop);
  image.Box(0, 0, width, kColumnHeaderHeight, kHeaderBackground);
  image.Line(0, 0, width, 0, kHeaderLine);
  image.Line(0, kColumnHeaderHeight, width, kColumnHeaderHeight, kHeaderLine);
  for (const Span& span : geometry.ColumnSpans()) {
    // Unlike rows, empty column spans get neither line nor label.
    if (span.Size() <= 0) continue;
    const int x = geometry.HeaderWidth() + span.start;
    image.Line(x, 0, x, kColumnHeaderHeight, kHeaderLine);
    CentredLabel(image, ColumnLetters(span.index), x, 0, span.Size(), kColumnHeaderHeight);
  }
}

}  // namespace tablyx
