/*
 * Treats a block's border lines as six edge states: four outer edges plus the inner horizontal and
 * inner vertical lines. GatherBorders reads the cells' current lines into a BlockEdges array.
 * ToggleBorderPreset changes that array for a preset click. ApplyBorders writes it back to every
 * cell as one undo step. Edge colours are only set by the toggle, so the caller's colours survive
 * a gather.
 */
#include "commands/cell_borders.h"

#include "commands/change_notice.h"
#include "commands/edit_commands.h"
#include "commands/selection_walk.h"
#include "commands/undo.h"

namespace tablyx {
namespace {

// Which of the six edges each side of a cell belongs to, by its place in the block.
struct CellEdges {
  int top, bottom, left, right;
};

// Each side of a cell maps to an outer edge only on the block's first or last row or column;
// otherwise it maps to an inner line. For a 1×1 block, all four sides map to the outer edges.
CellEdges EdgesOf(const Cell& cell, const Range& block) {
  const int32_t row = cell.GetRow(), column = cell.GetColumn();
  return {row == block.GetFirstRow() ? kTopEdge : kInnerHorizontal,
          row == block.GetLastRow() ? kBottomEdge : kInnerHorizontal,
          column == block.GetFirstColumn() ? kLeftEdge : kInnerVertical,
          column == block.GetLastColumn() ? kRightEdge : kInnerVertical};
}

// The first style seen sets the edge. A later, different style marks it mixed. Once an edge is
// mixed, every style from 0 to 6 differs from it, so it stays mixed.
void Merge(EdgeState& edge, int style) {
  if (edge.state == kNoCellOnEdge) {
    edge.state = style;
  } else if (edge.state != style) {
    edge.state = kMixedLines;
  }
}

void Write(BorderLine& line, const EdgeState& edge) {
  // Negative states (no cell, or mixed) leave the cell's own line untouched. This way a mixed edge
  // keeps each cell's style.
  if (edge.state < 0) return;
  line.colour = edge.colour;
  line.lineStyle = edge.state;
}

}  // namespace

void GatherBorders(Range& block, BlockEdges& edges) {
  // Only the states are reset here. The colours stay as the caller left them.
  for (EdgeState& edge : edges) edge.state = kNoCellOnEdge;
  ForEachCellOf(block, [&](Cell& cell) {
    const CellEdges at = EdgesOf(cell, block);
    Merge(edges[at.top], cell.GetBorder(Edge::Top).lineStyle);
    Merge(edges[at.bottom], cell.GetBorder(Edge::Bottom).lineStyle);
    Merge(edges[at.left], cell.GetBorder(Edge::Left).lineStyle);
    Merge(edges[at.right], cell.GetBorder(Edge::Right).lineStyle);
  });
}

void ToggleBorderPreset(BlockEdges& edges, int mask, int style, Colour colour) {
  if (mask == kNoLinesPreset) {
    for (EdgeState& edge : edges) edge = {colour, 0};
    return;
  }
  int matching = 0;
  for (int i = 0; i < kBlockEdgeCount; ++i) {
    const bool named = (mask & kEdgeMaskBits[i]) != 0;
    // An edge counts as matching if the mask does not name it, if it already has the style, or if
    // it has no cell. For example, mask 15 names the four outer edges; if all four already have
    // the style, all six edges match.
    if (!named || edges[i].state == style || edges[i].state == kNoCellOnEdge) ++matching;
  }
  // When every edge matches, the click writes style 0 to the named edges, which turns the preset
  // off.
  if (matching == kBlockEdgeCount) style = 0;
  for (int i = 0; i < kBlockEdgeCount; ++i) {
    if (mask & kEdgeMaskBits[i]) edges[i] = {colour, style};
  }
}

void ApplyBorders(Sheet& sheet, Range& block, const BlockEdges& edges) {
  // The undo record covers the whole block before any line is written.
  UndoCells undo(sheet, BlockOf(block));
  ForEachCellOf(block, [&](Cell& cell) {
    const CellEdges at = EdgesOf(cell, block);
    Write(cell.GetBorder(Edge::Top), edges[at.top]);
    Write(cell.GetBorder(Edge::Bottom), edges[at.bottom]);
    Write(cell.GetBorder(Edge::Left), edges[at.left]);
    Write(cell.GetBorder(Edge::Right), edges[at.right]);
  });
  NoteUserChange(sheet);
}

}  // namespace tablyx
