/*
 * Checks FindNext, which looks for a text inside the shown values of a sheet's cells and returns
 * the position of the next match. The search runs in reading order, row by row and left to right.
 * It starts after the given cell and wraps once to the top, so the given cell itself is checked
 * last. Matching is exact and case sensitive, an empty text finds nothing, and formula text is not
 * searched.
 */
#include "commands/find_next.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

// One cell to type before a search, given as column, row and content.
struct Typed {
  int32_t column, row;
  std::string text;
};

TEST(FindNext, ReadingOrderAfterTheActiveCellWrappingOnce) {
  struct Case {
    const char* name;
    std::vector<Typed> cells;
    CellPosition from;
    std::string text;
    std::optional<CellPosition> found;
  };
  const std::vector<Typed> apples = {{0, 1, "Apfel"}, {1, 3, "Apfel"}};
  const Case cases[] = {
      {"next after the start", apples, {0, 1}, "pfel", CellPosition{1, 3}},
      {"wraps to the top", apples, {1, 3}, "pfel", CellPosition{0, 1}},
      {"case matters", apples, {0, 1}, "apfel", std::nullopt},
      {"empty text matches nothing", apples, {0, 1}, "", std::nullopt},
      {"the start cell itself comes last", {{0, 1, "Apfel"}}, {0, 1}, "Apfel", CellPosition{0, 1}},
      {"shown value, not the formula", {{0, 1, "=1+1"}, {0, 2, "1+1 "}}, {0, 5}, "2", CellPosition{0, 1}},
      {"formula text is not searched", {{0, 1, "=1+1"}}, {0, 5}, "1+1", std::nullopt},
      {"after the row's last column, column 0 of the next row",
       {{0, 1, "ab"}, {1, 1, "b"}, {0, 2, "a"}}, {1, 1}, "a", CellPosition{0, 2}},
      {"left of the start in the same row comes after the wrap",
       {{0, 4, "x"}, {5, 4, "x"}}, {3, 4}, "x", CellPosition{5, 4}},
      {"start beyond every cell", {{2, 7, "ende"}}, {9, 900}, "end", CellPosition{2, 7}},
      {"empty sheet", {}, {0, 1}, "x", std::nullopt},
      {"far rows and columns", {{70000, 2000000, "weit"}}, {0, 1}, "wei", CellPosition{70000, 2000000}},
      {"UTF-8 is compared exactly", {{0, 1, "Gr\u00f6\u00dfe"}}, {0, 1}, "\u00f6\u00df", CellPosition{0, 1}},
  };
  for (const Case& c : cases) {
    Sheet sheet;
    for (const Typed& t : c.cells) sheet.GetRow(t.row).GetCell(t.column).SetContent(t.text);
    // Each case types its cells into a fresh sheet, so no case sees the cells of another.
    EXPECT_EQ(FindNext(sheet, c.from.column, c.from.row, c.text), c.found) << c.name;
  }
}

TEST(FindNext, CreatesNothing) {
  Sheet sheet;
  sheet.GetRow(1000000).GetCell(3).SetContent("x");
  const size_t cells = sheet.GetCellCount();
  // The match in row 1000000 is found without creating the rows in between, as the unchanged count
  // and the missing row 5 show.
  EXPECT_EQ(FindNext(sheet, 0, 1, "x"), (CellPosition{3, 1000000}));
  EXPECT_EQ(FindNext(sheet, 0, 1, "y"), std::nullopt);
  EXPECT_EQ(sheet.GetCellCount(), cells);
  EXPECT_EQ(sheet.FindRow(5), nullptr);
}

}  // namespace
}  // namespace tablyx
