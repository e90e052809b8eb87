#pragma once

#include <cstdint>
#include <optional>

namespace tablyx::platform {
class Image;
}

namespace tablyx {

class AutoFilter;
class GridGeometry;

// The small funnel in each header cell of a filtered block.
const platform::Image& FilterArrowImage();

// Where the arrow goes inside a cell of the cell area image.
inline constexpr int kFilterArrowFromRight = 15;
inline constexpr int kFilterArrowTop = 1;

// A canvas point of the grid.
struct GridPoint {
  int x = 0, y = 0;
};

// The top-left corner of the filter popup of a header column, in canvas
// pixels; none while the column's header is not on screen.
std::optional<GridPoint> FilterPopupCorner(const GridGeometry& geometry, int32_t column, int32_t headerRow);

// Whether a canvas point lies on the filter arrow of the header cell of
// (row, column) of the filter.
bool OnFilterArrow(const GridGeometry& geometry, const AutoFilter& filter, int32_t row, int32_t column, int x, int y);

}  // namespace tablyx
