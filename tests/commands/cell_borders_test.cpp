#include "commands/cell_borders.h"

#include <gtest/gtest.h>

#include "model/cell.h"
#include "model/range.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

constexpr int kThin = 4, kMedium = 5, kDouble = 6;

// The lines of a block by the six edges, read from the sheet's shared edge
// records so that the neighbours' view is checked too.
class CellBordersTest : public testing::Test {
 protected:
  // B2:C3 unless told otherwise.
  CellRange Block(int32_t firstColumn = 1, int32_t firstRow = 2, int32_t lastColumn = 2, int32_t lastRow = 3) {
    return CellRange(sheet, firstColumn, firstRow, lastColumn, lastRow);
  }
  int Line(Edge edge, int32_t column, int32_t row) { return sheet.FindEdge(edge, column, row).lineStyle; }
  // Every edge of the 2 x 2 block at (c, r) as {top, bottom, left, right, inner
  // horizontal, inner vertical}; each entry is the style when both cells along it agree, else -9.
  std::array<int, 6> LinesOf2x2(int32_t c, int32_t r) {
    auto both = [](int a, int b) { return a == b ? a : -9; };
    return {both(Line(Edge::Top, c, r), Line(Edge::Top, c + 1, r)),
            both(Line(Edge::Bottom, c, r + 1), Line(Edge::Bottom, c + 1, r + 1)),
            both(Line(Edge::Left, c, r), Line(Edge::Left, c, r + 1)),
            both(Line(Edge::Right, c + 1, r), Line(Edge::Right, c + 1, r + 1)),
            both(Line(Edge::Bottom, c, r), Line(Edge::Bottom, c + 1, r)),
            both(Line(Edge::Right, c, r), Line(Edge::Right, c, r + 1))};
  }
  std::array<int, 6> LinesOfB2C3() { return LinesOf2x2(1, 2); }
  // One opening of the picker: gather, click the presets, apply after each.
  BlockEdges Click(CellRange block, std::initializer_list<int> presets, int style) {
    BlockEdges edges{};
    GatherBorders(block, edges);
    for (int preset : presets) {
      ToggleBorderPreset(edges, kBorderPresets[preset], style, 0);
      ApplyBorders(block.GetSheet(), block, edges);
    }
    return edges;
  }

  Sheet sheet;
};

TEST_F(CellBordersTest, GatheringTellsNoCellFromMixedLines) {
  BlockEdges edges{};
  CellRange single = Block(1, 2, 1, 2);
  GatherBorders(single, edges);
  EXPECT_EQ(edges[kTopEdge].state, 0);
  EXPECT_EQ(edges[kInnerHorizontal].state, kNoCellOnEdge);
  EXPECT_EQ(edges[kInnerVertical].state, kNoCellOnEdge);

  sheet.GetEdge(Edge::Left, 1, 2).lineStyle = kThin;  // B2's left line, B3's stays empty
  sheet.GetEdge(Edge::Bottom, 1, 3).lineStyle = kDouble;
  sheet.GetEdge(Edge::Bottom, 2, 3).lineStyle = kDouble;
  CellRange block = Block();
  GatherBorders(block, edges);
  EXPECT_EQ(edges[kLeftEdge].state, kMixedLines);
  EXPECT_EQ(edges[kBottomEdge].state, kDouble);
  EXPECT_EQ(edges[kTopEdge].state, 0);
  EXPECT_EQ(edges[kInnerVertical].state, 0);
}

TEST_F(CellBordersTest, GatheringSeesTheNeighboursLinesOnTheBlocksEdge) {
  sheet.GetRow(1).GetCell(1).GetBorder(Edge::Bottom).lineStyle = kMedium;  // B1's bottom is B2's top
  BlockEdges edges{};
  CellRange block = Block();
  GatherBorders(block, edges);
  EXPECT_EQ(edges[kTopEdge].state, kMixedLines);  // B2 has it, C2 has not
}

// One click of each preset on an empty B2:C3 with the thin line.
TEST_F(CellBordersTest, EachPresetDrawsItsEdges) {
  struct Case {
    int preset;
    std::array<int, 6> want;  // top, bottom, left, right, inner horizontal, inner vertical
  };
  const Case cases[] = {
      {0, {kThin, 0, 0, 0, 0, 0}},
      {1, {0, 0, kThin, 0, 0, 0}},
      {2, {0, 0, 0, kThin, 0, 0}},
      {3, {0, kThin, 0, 0, 0, 0}},
      {4, {kThin, kThin, kThin, kThin, 0, 0}},
      {5, {0, 0, 0, 0, kThin, kThin}},
      {6, {kThin, kThin, kThin, kThin, kThin, kThin}},
      {7, {0, 0, 0, 0, 0, 0}},  // diagonals: no cell has them
      {8, {0, 0, 0, 0, 0, 0}},
      {9, {0, 0, 0, 0, 0, 0}},
      {10, {0, 0, 0, 0, 0, kThin}},
      {11, {0, 0, 0, 0, kThin, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "preset " << c.preset << " mask " << kBorderPresets[c.preset]);
    const int32_t row = 2 + 10 * c.preset;  // a block of its own for each preset
    Click(Block(1, row, 2, row + 1), {c.preset}, kThin);
    EXPECT_EQ(LinesOf2x2(1, row), c.want);
  }
}

TEST_F(CellBordersTest, SecondClickOfAPresetRemovesWhatTheFirstDrew) {
  for (int preset : {0, 4, 5, 6, 11}) {
    SCOPED_TRACE(preset);
    Click(Block(), {preset, preset}, kThin);
    EXPECT_EQ(LinesOfB2C3(), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
  }
}

TEST_F(CellBordersTest, AnotherStyleReplacesLinesInsteadOfRemovingThem) {
  Click(Block(), {4}, kThin);
  Click(Block(), {4}, kDouble);
  EXPECT_EQ(LinesOfB2C3(), (std::array<int, 6>{kDouble, kDouble, kDouble, kDouble, 0, 0}));
}

TEST_F(CellBordersTest, PresetsNamingOnlyPartOfTheEdgesLeaveTheOthers) {
  Click(Block(), {5}, kMedium);  // inner lines
  Click(Block(), {0}, kThin);    // then the top
  EXPECT_EQ(LinesOfB2C3(), (std::array<int, 6>{kThin, 0, 0, 0, kMedium, kMedium}));
}

TEST_F(CellBordersTest, OnOneCellAllEdgesActsAsTheOutlineAndTogglesOff) {
  Click(Block(1, 2, 1, 2), {6}, kThin);
  EXPECT_EQ(Line(Edge::Top, 1, 2), kThin);
  EXPECT_EQ(Line(Edge::Right, 1, 2), kThin);
  Click(Block(1, 2, 1, 2), {6}, kThin);
  EXPECT_EQ(Line(Edge::Top, 1, 2), 0);
  EXPECT_EQ(Line(Edge::Left, 1, 2), 0);
}

TEST_F(CellBordersTest, AMixedEdgeNeverCountsAsMatching) {
  Click(Block(), {4}, kThin);
  sheet.GetEdge(Edge::Left, 1, 3).lineStyle = 0;  // B3 loses its left line: the left edge is mixed
  Click(Block(), {4}, kThin);
  EXPECT_EQ(LinesOfB2C3(), (std::array<int, 6>{kThin, kThin, kThin, kThin, 0, 0}));
}

TEST_F(CellBordersTest, TheBlocksOuterLinesAreTheNeighboursLines) {
  Click(Block(), {0}, kThin);
  EXPECT_EQ(sheet.GetRow(1).GetCell(1).FindBorder(Edge::Bottom).lineStyle, kThin);
  EXPECT_EQ(Line(Edge::Bottom, 2, 1), kThin);
  EXPECT_EQ(Line(Edge::Bottom, 3, 1), 0);  // D1 is beside the block, not above it
}

TEST_F(CellBordersTest, PresetNoneRemovesEveryLineOuterAndInner) {
  Click(Block(), {6}, kDouble);
  ASSERT_EQ(LinesOfB2C3(), (std::array<int, 6>{kDouble, kDouble, kDouble, kDouble, kDouble, kDouble}));
  Click(Block(), {9}, kThin);
  EXPECT_EQ(LinesOfB2C3(), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Line(Edge::Bottom, 1, 1), 0);

  // Mixed lines go as well, and a second click keeps the block bare.
  sheet.GetEdge(Edge::Left, 1, 2).lineStyle = kMedium;
  sheet.GetEdge(Edge::Right, 1, 3).lineStyle = 1;
  Click(Block(), {9, 9}, kThin);
  EXPECT_EQ(LinesOfB2C3(), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

TEST_F(CellBordersTest, EdgesWithNoCellOrMixedLinesWriteNothing) {
  sheet.GetEdge(Edge::Left, 1, 2).lineStyle = kMedium;
  BlockEdges edges{};
  CellRange block = Block();
  GatherBorders(block, edges);
  ToggleBorderPreset(edges, kBorderPresets[0], kThin, 0);
  ApplyBorders(block.GetSheet(), block, edges);
  EXPECT_EQ(Line(Edge::Left, 1, 2), kMedium);
  EXPECT_EQ(Line(Edge::Left, 1, 3), 0);
}

}  // namespace
}  // namespace tablyx
