#pragma once

#include <array>

#include "model/cell_style.h"

namespace tablyx {

class Range;
class Sheet;

// The lines of a selected block, seen as six edges: the four outer edges and
// the lines between its rows and between its columns.
enum BlockEdge : int { kTopEdge, kBottomEdge, kLeftEdge, kRightEdge, kInnerHorizontal, kInnerVertical };
inline constexpr int kBlockEdgeCount = 6;

// An edge's state is a line style 0 to 6, or one of these.
inline constexpr int kNoCellOnEdge = -1;  // no cell of the block has this edge
inline constexpr int kMixedLines = -2;    // the cells on this edge disagree

struct EdgeState {
  Colour colour = 0;
  int state = kNoCellOnEdge;
  bool operator==(const EdgeState&) const = default;
};
using BlockEdges = std::array<EdgeState, kBlockEdgeCount>;

// Preset masks: 1 top, 2 left, 4 right, 8 bottom, 16 inner horizontal,
// 32 inner vertical, 64 and 128 the diagonals (which no cell has).
inline constexpr int kEdgeMaskBits[kBlockEdgeCount] = {1, 8, 2, 4, 16, 32};
inline constexpr int kBorderPresets[] = {1, 2, 4, 8, 15, 48, 63, 64, 128, 0, 32, 16};
inline constexpr int kBorderPresetCount = 12;
inline constexpr int kNoLinesPreset = 0;

// The edge states of the block's current lines; walking creates its cells.
// Colours are kept from `edges`.
void GatherBorders(Range& block, BlockEdges& edges);

// A preset click: the edges the mask names get `style` and `colour`, unless
// every named edge already has that style (or no cell), in which case the
// click takes the lines away again. The preset without edges removes every
// line, outer and inner.
void ToggleBorderPreset(BlockEdges& edges, int mask, int style, Colour colour);

// Writes the edges onto the block's cells; an edge below 0 writes nothing.
// Lines are shared with the neighbours, so the block's top line is also the
// bottom line of the row above it.
void ApplyBorders(Sheet& sheet, Range& block, const BlockEdges& edges);

}  // namespace tablyx
