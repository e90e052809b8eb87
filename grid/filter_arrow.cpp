#include "grid/filter_arrow.h"

#include "grid/grid_geometry.h"
#include "grid/grid_metrics.h"
#include "model/auto_filter.h"
#include "platform/image.h"

namespace tablyx {

const platform::Image& FilterArrowImage() {
  static const platform::Image arrow = platform::Image::Resource("filter_arrow.png");
  return arrow;
}

namespace {

constexpr int kRowTopAboveCell = 20;

// The right edge of a column and the top of a row as the mouse handling
// counts them: right edge in canvas pixels, top 20 pixels above the
// cell's drawn top.
struct HeaderEdges {
  int right, top;
};

std::optional<HeaderEdges> EdgesOf(const GridGeometry& geometry, int32_t column, int32_t row) {
  const Span* columnSpan = geometry.FindColumnSpan(column);
  const Span* rowSpan = geometry.FindRowSpan(row);
  if (!columnSpan || !rowSpan) return std::nullopt;
  return HeaderEdges{columnSpan->end + geometry.HeaderWidth(), rowSpan->start + kCellAreaTop - kRowTopAboveCell};
}

}  // namespace

std::optional<GridPoint> FilterPopupCorner(const GridGeometry& geometry, int32_t column, int32_t headerRow) {
  const auto edges = EdgesOf(geometry, column, headerRow);
  if (!edges) return std::nullopt;
  return GridPoint{edges->right - 14, edges->top + 32};
}

bool OnFilterArrow(const GridGeometry& geometry, const AutoFilter& filter, int32_t row, int32_t column, int x, int y) {
  if (!filter.IsHeaderCell(row, column)) return false;
  const auto edges = EdgesOf(geometry, column, row);
  return edges && x > edges->right - 15 && x < edges->right - 2 && y > edges->top + 20 && y < edges->top + 33;
}

}  // namespace tablyx
