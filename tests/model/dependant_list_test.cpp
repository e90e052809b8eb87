#include "model/dependant_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/cell.h"

namespace tablyx {
namespace {

// Past a handful of distinct dependants the list looks them up by index; a
// cell not yet in it must still be told apart from one that is.
TEST(DependantListTest, ManyDistinctDependantsKeepTheirCounts) {
  std::vector<std::unique_ptr<Cell>> cells;
  for (int i = 0; i < 20; ++i) cells.push_back(std::make_unique<Cell>(MakeNumber(i)));
  DependantList list;
  for (auto& cell : cells) list.Add(cell.get());
  list.Add(cells[3].get());
  list.Add(cells[19].get());
  EXPECT_EQ(list.Count(), 22u);
  EXPECT_EQ(list.Occurrences(cells[3].get()), 2u);
  EXPECT_EQ(list.Occurrences(cells[10].get()), 1u);
  EXPECT_TRUE(list.Remove(cells[3].get()));
  EXPECT_TRUE(list.Remove(cells[3].get()));
  EXPECT_FALSE(list.Remove(cells[3].get()));
  EXPECT_EQ(list.Occurrences(cells[19].get()), 2u);
  EXPECT_EQ(list.Count(), 20u);
}

}  // namespace
}  // namespace tablyx
