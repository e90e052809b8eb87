/*
 * Fixed pixel measures of the grid and its colours, written as 0xBBGGRR values for the drawing
 * surface.
 */
#pragma once

#include <cstdint>

namespace tablyx {

// The fixed measures and colours of the grid (0xBBGGRR).
inline constexpr int kColumnHeaderHeight = 18;
// One pixel below the column header's height; the cell layer is composed from here down.
inline constexpr int kCellAreaTop = 19;
inline constexpr int kMinDigitsWidth = 30;

inline constexpr uint32_t kHeaderBackground = 0xeeeeee;
inline constexpr uint32_t kHeaderLine = 0xdddddd;
inline constexpr uint32_t kGridLine = 0xeeeeee;
inline constexpr uint32_t kCellBackground = 0xffffff;
inline constexpr uint32_t kFilteredOutCell = 0xdddddd;
inline constexpr uint32_t kSelectionColour = 0xff0000;
inline constexpr uint32_t kMarqueeColour = 0x000000;
inline constexpr uint32_t kFilterFrameColour = 0x008800;
inline constexpr uint32_t kEditorBackground = 0xffffff;
inline constexpr uint32_t kBoundaryBand = 0xff0000;
inline constexpr uint32_t kMixedBorderColour = 0xcccccc;

}  // namespace tablyx
