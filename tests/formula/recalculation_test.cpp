#include "formula/recalculation.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "formula/references.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

class Recalc : public ::testing::Test {
 protected:
  Cell& At(const std::string& address) {
    RangeNode::Corner corner;
    EXPECT_TRUE(ReadReference(address, corner)) << address;
    return sheet.GetRow(corner.row).GetCell(corner.column);
  }
  void Set(const std::string& address, const std::string& text) { At(address).SetContent(text); }
  std::string Shown(const std::string& address) { return std::string(At(address).GetDisplayText()); }

  Sheet sheet;
};

TEST_F(Recalc, ChangesArePushedToDependants) {
  Set("A1", "5");
  Set("B1", "=A1*2");
  Set("C1", "=B1+A1");
  EXPECT_EQ(Shown("C1"), "15");
  Set("A1", "6");
  EXPECT_EQ(Shown("B1"), "12");
  EXPECT_EQ(Shown("C1"), "18");

  Set("D1", "=E1+1");
  EXPECT_EQ(Shown("D1"), "1");
  Set("E1", "2");
  EXPECT_EQ(Shown("D1"), "3");

  Set("F1", "=SUMME(G1:G3)");
  EXPECT_NE(sheet.FindCell(6, 3), nullptr);  // the range's cells exist now
  Set("G2", "4");
  EXPECT_EQ(Shown("F1"), "4");
}

TEST_F(Recalc, ReplacedFormulasStopListening) {
  Set("A1", "=B1");
  EXPECT_EQ(At("B1").GetDependants().Count(), 1u);
  Set("A1", "7");
  EXPECT_TRUE(At("B1").GetDependants().Empty());
  Set("B1", "3");
  EXPECT_EQ(Shown("A1"), "7");

  Set("C1", "=B1+B1");  // one entry per reference
  EXPECT_EQ(At("B1").GetDependants().Count(), 2u);
  Set("C1", "");
  EXPECT_TRUE(At("B1").GetDependants().Empty());
}

TEST_F(Recalc, BrokenFormulasKeepTheirTextAndListenToNothing) {
  Set("A1", "=1+");
  EXPECT_EQ(Shown("A1"), "Syntax Error");
  EXPECT_EQ(At("A1").GetContentText(), "=1+");
  EXPECT_FALSE(At("A1").HasFormula());
  Set("A2", "=B1+(");
  Set("B1", "4");
  EXPECT_EQ(Shown("A2"), "Syntax Error");
}

TEST_F(Recalc, CyclesAreRefused) {
  Set("A1", "=A1");
  EXPECT_EQ(Shown("A1"), "Cycle Found");
  EXPECT_TRUE(At("A1").GetDependants().Empty());
  EXPECT_TRUE(At("A1").HasFormula());

  Set("B1", "=C1");
  Set("C1", "=B1");
  EXPECT_EQ(Shown("C1"), "Cycle Found");
  EXPECT_EQ(Shown("B1"), "Cycle Found");  // it reads C1's error
  Set("B1", "5");
  EXPECT_EQ(Shown("C1"), "Cycle Found");  // refused formulas listen to nothing

  // A search over the kept cyclic formulas of D1 and E1 must end.
  Set("D1", "=E1");
  Set("E1", "=D1");
  Set("F1", "=D1");
  EXPECT_EQ(Shown("F1"), "Cycle Found");
  EXPECT_FALSE(DependsOn(At("D1"), At("F1")));
  EXPECT_TRUE(DependsOn(At("F1"), At("E1")));
}

TEST_F(Recalc, IndirectReadsAreNotTracked) {
  Set("B1", "1");
  Set("A1", "=INDIREKT(\"B1\")");
  EXPECT_EQ(Shown("A1"), "1");
  Set("B1", "2");
  EXPECT_EQ(Shown("A1"), "1");
  Set("A1", "=INDIREKT(\"A1\")");  // reads itself, once
  EXPECT_EQ(Shown("A1"), "1");
}

TEST_F(Recalc, ManyReadersOfOneCellLeaveCheaply) {
  // Re-entering every formula removes one entry from a list of 100,000; that
  // must not cost a scan of the list each time.
  const int kRows = 100000;
  Set("A1", "1");
  for (int row = 1; row <= kRows; ++row) sheet.GetRow(row).GetCell(1).SetContent("=$A$1");
  for (int row = 1; row <= kRows; ++row) sheet.GetRow(row).GetCell(1).SetContent("=$A$1+1");
  EXPECT_EQ(At("A1").GetDependants().Count(), static_cast<size_t>(kRows));
  Set("A1", "2");
  EXPECT_EQ(sheet.FindCell(1, kRows)->GetDisplayText(), "3");
}

TEST_F(Recalc, LongChainsNeitherRecurseNorRepeat) {
  // A lattice where each cell reads the one above twice: pushing depth first
  // along every path would take 2^n steps, and a chain of 100,000 would
  // overflow the stack if recalculation recursed per cell.
  const int kRows = 100000;
  Set("A1", "1");
  for (int row = 2; row <= kRows; ++row)
    sheet.GetRow(row).GetCell(0).SetContent("=A" + std::to_string(row - 1) + "+A" + std::to_string(row - 1) + "-A" +
                                            std::to_string(row - 1));
  Set("A1", "7");
  EXPECT_EQ(sheet.FindCell(0, kRows)->GetDisplayText(), "7");
}

TEST_F(Recalc, LargeRangesCostTheirTextNotTheirArea) {
  // B1:CW40000 holds four million positions; ten formulas reading it must not
  // make a cell, a row or a dependant entry for them.
  for (int row = 1; row <= 10; ++row) Set("A" + std::to_string(row), "=SUMME(B1:CW40000)");
  EXPECT_EQ(sheet.GetCellCount(), 10u);
  EXPECT_EQ(sheet.GetLastRow(), 10);
  Set("C500", "5");
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(Shown("A" + std::to_string(row)), "5");
  EXPECT_EQ(sheet.GetCellCount(), 11u);
  Set("D500", "gefunden");
  Set("D501", "leer");

  // Functions that count positions still count every one of them, and
  // lookups still meet the empty value in missing cells.
  const std::pair<const char*, std::string> counts[] = {
      {"=DURCHSCHNITT(B1:CW40000)", NumberText(5.0 / 4000000)},
      {"=ZÄHLENWENN(B1:CW40000;\"\")", "3999997"},
      {"=ZÄHLENWENN(B1:CW40000;5)", "1"},
      {"=ZEILEN(B1:CW40000)", "40000"},
      {"=SPALTEN(B1:CW40000)", "100"},
      {"=SVERWEIS(5;C1:D40000;2)", "gefunden"},
      {"=SVERWEIS(\"\";C500:D40000;2)", "leer"},
      {"=SVERWEIS(\"\";C500:D500;1)", ""},
      {"=WVERWEIS(\"gefunden\";C500:CW501;2)", "leer"},
      {"=INDEX(B1:CW40000;500;2)", "5"},
  };
  for (const auto& [formula, shown] : counts) {
    Set("A20", formula);
    EXPECT_EQ(Shown("A20"), shown) << formula;
  }
  EXPECT_LT(sheet.GetCellCount(), 20u);
}

TEST_F(Recalc, ChangesInsideLargeRangesReachTheirReaders) {
  Set("A1", "=SUMME(B1:CW40000)");
  Set("CX5", "7");
  Set("C3", "=CX5*2");  // a formula inside the range, reading one outside
  EXPECT_EQ(Shown("A1"), "14");
  Set("CX5", "8");
  EXPECT_EQ(Shown("C3"), "16");
  EXPECT_EQ(Shown("A1"), "16");
  Set("CW40000", "1");  // the far corner
  EXPECT_EQ(Shown("A1"), "17");
  Set("CW40001", "100");  // just outside
  Set("A40000", "100");
  EXPECT_EQ(Shown("A1"), "17");

  // A replaced formula no longer listens to its old range.
  Set("A1", "=1");
  Set("C3", "2");
  EXPECT_EQ(Shown("A1"), "1");

  // A batch recalculates readers of large ranges for changes made in it.
  Set("A2", "=SUMME(B1:CW40000)");
  {
    EditBatch batch(sheet);
    Set("D7", "10");
    Set("B40000", "=D7+1");
  }
  EXPECT_EQ(Shown("A2"), "24");
}

TEST_F(Recalc, CyclesThroughLargeRangesAreRefused) {
  Set("A1", "=SUMME(B1:CW40000)");
  Set("CY1", "=A1");
  Set("C500", "=CY1+1");  // C500 lies in A1's range: A1 -> C500 -> CY1 -> A1
  EXPECT_EQ(Shown("C500"), "Cycle Found");
  Set("D9", "=A1");
  EXPECT_EQ(Shown("D9"), "Cycle Found");
  Set("B2", "=SUMME(A1:CW40000)");  // a range around its own cell
  EXPECT_EQ(Shown("B2"), "Cycle Found");
  EXPECT_TRUE(DependsOn(At("A1"), At("CY1")));

  Sheet batched;
  {
    EditBatch batch(batched);
    batched.GetRow(1).GetCell(0).SetContent("=SUMME(B1:CW40000)");
    batched.GetRow(1).GetCell(102).SetContent("=A1");
    batched.GetRow(500).GetCell(2).SetContent("=CY1+1");
  }
  EXPECT_EQ(batched.FindCell(2, 500)->GetDisplayText(), "Cycle Found");
  EXPECT_EQ(batched.FindCell(0, 1)->GetDisplayText(), "0");  // it reads C500's error as 0
}

TEST_F(Recalc, ABatchLeftByAnExceptionComputesNothingOnTheWayOut) {
  Set("B1", "1");
  try {
    EditBatch batch(sheet);
    Set("A1", "=B1+1");
    throw std::runtime_error("Abbruch");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(sheet.GetBatch(), nullptr);
  EXPECT_EQ(At("A1").GetStoredValue(), nullptr);  // not computed while unwinding
  EXPECT_EQ(Shown("A1"), "2");                    // but when read
  Set("C1", "=A1");
  EXPECT_EQ(Shown("C1"), "2");
}

// A reference model of one-at-a-time entry with depth-first pushing, as
// plainly as it can be written: values of sums of other cells and constants.
struct ReferenceSheet {
  struct Entry {
    bool formula = false;
    double constant = 0;
    std::vector<std::pair<int, int>> reads;  // (cell, sign)
    // Blocks of rows (first, last) summed through a range whose last column
    // is given; their cells are among the reads too, after the written ones.
    std::vector<std::pair<int, int>> blocks;
    std::string lastColumn = "A";
    double value = 0;
    std::vector<int> dependants;
  };
  explicit ReferenceSheet(int n) : cells(n) {}
  double Eval(int i) {
    double v = cells[i].constant;
    for (auto [j, sign] : cells[i].reads) v += sign * cells[j].value;
    return v;
  }
  void Push(int i) {
    for (size_t k = 0; k < cells[i].dependants.size(); ++k) {
      int d = cells[i].dependants[k];
      cells[d].value = Eval(d);
      Push(d);
    }
  }
  void Set(int i, const Entry& entry) {
    for (auto [j, sign] : cells[i].reads) {
      auto& list = cells[j].dependants;
      list.erase(std::find(list.begin(), list.end(), i));
    }
    std::vector<int> dependants = std::move(cells[i].dependants);
    cells[i] = entry;
    cells[i].dependants = std::move(dependants);
    cells[i].value = Eval(i);
    if (entry.formula)
      for (auto [j, sign] : entry.reads) cells[j].dependants.push_back(i);
    Push(i);
  }
  std::vector<Entry> cells;
};

std::string Text(const ReferenceSheet::Entry& entry) {
  if (!entry.formula) return std::to_string(static_cast<long long>(entry.constant));
  std::string text = "=" + std::to_string(static_cast<long long>(entry.constant));
  size_t written = entry.reads.size();
  for (auto [first, last] : entry.blocks) written -= last - first + 1;
  for (size_t k = 0; k < written; ++k) {
    auto [j, sign] = entry.reads[k];
    text += (sign > 0 ? "+A" : "-A") + std::to_string(j + 1);
  }
  for (auto [first, last] : entry.blocks)
    text += "+SUMME(A" + std::to_string(first + 1) + ":" + entry.lastColumn + std::to_string(last + 1) + ")";
  return text;
}

// 3n edits of random cells, each made by entryFor(cell).
template <class EntryFor>
std::vector<std::pair<int, ReferenceSheet::Entry>> RandomEdits(int n, std::mt19937& random, EntryFor&& entryFor) {
  std::vector<std::pair<int, ReferenceSheet::Entry>> edits;
  for (int step = 0; step < 3 * n; ++step) {
    int i = static_cast<int>(random() % n);
    edits.emplace_back(i, entryFor(i));
  }
  return edits;
}

// Enters the edits one at a time and in one batch, and compares every edited
// cell with the reference model.
void ExpectSameAsReference(int n, const std::vector<std::pair<int, ReferenceSheet::Entry>>& edits, int round) {
  ReferenceSheet reference(n);
  Sheet oneByOne, batched;
  {
    EditBatch batch(batched);
    for (auto& [i, entry] : edits) batched.GetRow(i + 1).GetCell(0).SetContent(Text(entry));
  }
  for (auto& [i, entry] : edits) {
    reference.Set(i, entry);
    oneByOne.GetRow(i + 1).GetCell(0).SetContent(Text(entry));
  }
  std::vector<bool> set(n);
  for (auto& edit : edits) set[edit.first] = true;
  for (int i = 0; i < n; ++i) {
    if (!set[i]) continue;  // cells only read show nothing
    std::string expected = NumberText(reference.cells[i].value);
    EXPECT_EQ(oneByOne.FindCell(0, i + 1)->GetDisplayText(), expected) << "round " << round << " A" << i + 1;
    EXPECT_EQ(batched.FindCell(0, i + 1)->GetDisplayText(), expected) << "batched, round " << round << " A" << i + 1;
  }
}

TEST(RecalcProperty, MatchesDepthFirstPushingOnRandomAcyclicGraphs) {
  std::mt19937 random(20261212);
  for (int round = 0; round < 60; ++round) {
    const int n = 4 + static_cast<int>(random() % 14);
    // A hidden order keeps every graph acyclic: a cell reads only cells later in it.
    std::vector<int> rank(n);
    for (int i = 0; i < n; ++i) rank[i] = i;
    std::shuffle(rank.begin(), rank.end(), random);
    auto randomEntry = [&](int i) {
      ReferenceSheet::Entry entry;
      entry.constant = static_cast<double>(random() % 10);
      entry.formula = random() % 3 != 0;
      if (entry.formula) {
        int reads = static_cast<int>(random() % 4);
        for (int k = 0; k < reads; ++k) {
          int j = static_cast<int>(random() % n);
          if (rank[j] > rank[i]) entry.reads.emplace_back(j, random() % 2 ? 1 : -1);
        }
      }
      return entry;
    };
    ExpectSameAsReference(n, RandomEdits(n, random, randomEntry), round);
  }
}

TEST(RecalcProperty, RangesLargeAndSmallMatchDepthFirstPushing) {
  // Column A only holds values; a range up to column CW covers 100 columns per
  // row and so goes into the range index, one up to column A is small.
  std::mt19937 random(4242);
  for (int round = 0; round < 60; ++round) {
    const int n = 4 + static_cast<int>(random() % 14);
    // A cell reads only cells below it, so every graph is acyclic.
    auto randomEntry = [&](int i) {
      ReferenceSheet::Entry entry;
      entry.constant = static_cast<double>(random() % 10);
      entry.formula = random() % 3 != 0 && i + 1 < n;
      if (!entry.formula) return entry;
      if (random() % 2) entry.reads.emplace_back(i + 1 + static_cast<int>(random() % (n - i - 1)), 1);
      int blocks = 1 + static_cast<int>(random() % 2);
      entry.lastColumn = random() % 3 ? "CW" : "A";
      for (int k = 0; k < blocks; ++k) {
        int first = i + 1 + static_cast<int>(random() % (n - i - 1));
        int last = first + static_cast<int>(random() % (n - first));
        entry.blocks.emplace_back(first, last);
      }
      for (auto [first, last] : entry.blocks)
        for (int j = first; j <= last; ++j) entry.reads.emplace_back(j, 1);
      return entry;
    };
    ExpectSameAsReference(n, RandomEdits(n, random, randomEntry), round);
  }
}

TEST(RecalcProperty, BatchesRefuseTheCyclesThatTypingRefuses) {
  std::mt19937 random(7);
  int refused = 0;
  for (int round = 0; round < 80; ++round) {
    const int n = 3 + static_cast<int>(random() % 10);
    std::vector<int> cells(n);
    for (int i = 0; i < n; ++i) cells[i] = i;
    std::shuffle(cells.begin(), cells.end(), random);
    std::vector<std::string> texts;
    for (int i : cells) {
      ReferenceSheet::Entry entry;
      entry.formula = random() % 4 != 0;
      entry.constant = static_cast<double>(random() % 5);
      int reads = entry.formula ? static_cast<int>(random() % 3) : 0;
      for (int k = 0; k < reads; ++k) entry.reads.emplace_back(static_cast<int>(random() % n), 1);
      texts.push_back(Text(entry));
      (void)i;
    }
    Sheet oneByOne, batched;
    {
      EditBatch batch(batched);
      for (int k = 0; k < n; ++k) batched.GetRow(cells[k] + 1).GetCell(0).SetContent(texts[k]);
    }
    for (int k = 0; k < n; ++k) oneByOne.GetRow(cells[k] + 1).GetCell(0).SetContent(texts[k]);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(batched.FindCell(0, i + 1)->GetDisplayText(), oneByOne.FindCell(0, i + 1)->GetDisplayText())
          << "round " << round << " A" << i + 1;
      refused += oneByOne.FindCell(0, i + 1)->GetDisplayText() == kCycleFound;
    }
  }
  EXPECT_GT(refused, 10);  // the rounds do close cycles
}

TEST_F(Recalc, ReadsByNameThatComeRoundShowWhatTypingShows) {
  // Typed in either order, and loaded in that order, A1 reads B1 as it was
  // when A1 was last evaluated; B1 always agrees with the A1 it reads.
  struct Case {
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> shown;  // A1, B1, C1
  };
  const Case cases[] = {
      {{{"A1", "=INDIREKT(\"B1\")+1"}, {"B1", "=A1+1"}}, {"1", "2", ""}},
      {{{"B1", "=A1+1"}, {"A1", "=INDIREKT(\"B1\")+1"}}, {"2", "3", ""}},
      // A1 is evaluated again when C1 arrives, and then sees B1.
      {{{"A1", "=INDIREKT(\"B1\")+C1"}, {"B1", "=A1+1"}, {"C1", "5"}}, {"6", "7", "5"}},
      // A plain value entered after A1's last evaluation was not there yet.
      {{{"B1", "=A1+C1"}, {"A1", "=INDIREKT(\"B1\")+1"}, {"C1", "10"}}, {"1", "11", "10"}},
      // Nor was a formula entered later, even one that B1 reads.
      {{{"B1", "=A1+C1"}, {"A1", "=INDIREKT(\"B1\")+1"}, {"C1", "=7"}}, {"1", "8", "7"}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Sheet typed, batched;
    {
      EditBatch batch(batched);
      for (auto& [address, text] : cases[i].entries) {
        Cell& cell = batched.GetRow(address[1] - '0').GetCell(address[0] - 'A');
        cell.SetContent(text);
        typed.GetRow(address[1] - '0').GetCell(address[0] - 'A').SetContent(text);
      }
    }
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(typed.GetRow(1).GetCell(column).GetDisplayText(), cases[i].shown[column]) << "case " << i;
      EXPECT_EQ(batched.GetRow(1).GetCell(column).GetDisplayText(), cases[i].shown[column]) << "case " << i;
    }
  }

}

// The cells in the order of entry, for a failure's message.
std::string EntriesText(const std::vector<int>& entry, const std::vector<std::string>& texts) {
  std::string out;
  for (int i : entry) out += "\n  A" + std::to_string(i + 1) + " " + texts[i];
  return out;
}

TEST(RecalcProperty, AReadByNameInsideOneRecalculationSeesWhatWasUpToDateBeforeIt) {
  // A4 arrives last but one and recalculates A5 before A8 and A1, in the
  // order of its dependants: A5 reads A1 by name as it was before A4 came.
  // A9 then makes A1 read A5 back.
  const std::pair<int, const char*> entries[] = {
      {1, "=A9+A8"}, {8, "=A4"}, {5, "=A4+INDIREKT(\"A1\")"}, {4, "3"}, {9, "=A5"}};
  Sheet typed, batched;
  {
    EditBatch batch(batched);
    for (auto [row, text] : entries) batched.GetRow(row).GetCell(0).SetContent(text);
  }
  for (auto [row, text] : entries) typed.GetRow(row).GetCell(0).SetContent(text);
  const std::pair<int, const char*> shown[] = {{1, "6"}, {5, "3"}, {8, "3"}, {9, "3"}};
  for (auto [row, text] : shown) {
    EXPECT_EQ(typed.FindCell(0, row)->GetDisplayText(), std::string_view(text)) << "A" << row;
    EXPECT_EQ(batched.FindCell(0, row)->GetDisplayText(), std::string_view(text)) << "A" << row;
  }
}

TEST(RecalcProperty, ReadsByNameThatComeRoundMatchTyping) {
  // A random acyclic graph of references, and reads by name from a cell to
  // cells that read it back through references: a cycle the formulas do not
  // show. Every cell is entered once, in random order, as a load does.
  std::mt19937 random(31337);
  int comingRound = 0;
  for (int round = 0; round < 400; ++round) {
    const int n = 3 + static_cast<int>(random() % 12);
    std::vector<int> rank(n);
    for (int i = 0; i < n; ++i) rank[i] = i;
    std::shuffle(rank.begin(), rank.end(), random);
    std::vector<std::vector<int>> reads(n);
    for (int i = 0; i < n; ++i) {
      if (random() % 4 == 0) continue;  // a plain value
      for (int k = static_cast<int>(random() % 3); k > 0; --k) {
        int j = static_cast<int>(random() % n);
        if (rank[j] > rank[i]) reads[i].push_back(j);
      }
    }
    // reaches[j][i]: j reads i, directly or not.
    std::vector<std::vector<bool>> reaches(n, std::vector<bool>(n));
    std::function<void(int, int)> mark = [&](int from, int at) {
      for (int j : reads[at])
        if (!reaches[from][j]) {
          reaches[from][j] = true;
          mark(from, j);
        }
    };
    for (int i = 0; i < n; ++i) mark(i, i);
    std::vector<std::string> texts(n);
    for (int i = 0; i < n; ++i) {
      bool formula = !reads[i].empty() || random() % 2;
      std::string text = formula ? "=" + std::to_string(random() % 5) : std::to_string(random() % 5);
      for (int j : reads[i]) text += "+A" + std::to_string(j + 1);
      if (formula)
        for (int j = 0; j < n; ++j)
          if (reaches[j][i] && random() % 2) {
            text += "+INDIREKT(\"A" + std::to_string(j + 1) + "\")";
            ++comingRound;
          }
      texts[i] = text;
    }
    std::vector<int> entry(n);
    for (int i = 0; i < n; ++i) entry[i] = i;
    std::shuffle(entry.begin(), entry.end(), random);
    Sheet typed, batched;
    {
      EditBatch batch(batched);
      for (int i : entry) batched.GetRow(i + 1).GetCell(0).SetContent(texts[i]);
    }
    for (int i : entry) typed.GetRow(i + 1).GetCell(0).SetContent(texts[i]);
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(batched.FindCell(0, i + 1)->GetDisplayText(), typed.FindCell(0, i + 1)->GetDisplayText())
          << "round " << round << " A" << i + 1 << " " << texts[i] << EntriesText(entry, texts);
  }
  EXPECT_GT(comingRound, 100);
}

TEST_F(Recalc, BatchesComputeEveryFormulaOnceForTheFinalContents) {
  const int kRows = 1000;
  {
    EditBatch batch(sheet);
    // A total above what it adds up, and a chain where each row reads the next.
    Set("A1", "=SUMME(A2:A" + std::to_string(kRows) + ")");
    for (int row = 2; row <= kRows; ++row) {
      sheet.GetRow(row).GetCell(0).SetContent("1");
      sheet.GetRow(row).GetCell(1).SetContent("=B" + std::to_string(row + 1) + "+A" + std::to_string(row));
    }
    Set("C1", "=INDIREKT(\"A1\")");  // untracked, still shows the final value
    Set("C2", "=INDIREKT(\"C2\")");  // reads itself without looping
    Set("D1", "=E1");
    Set("E1", "=D1");  // refused as it would be when typed
    EXPECT_EQ(Shown("A2"), "1");
  }
  EXPECT_EQ(Shown("A1"), std::to_string(kRows - 1));
  EXPECT_EQ(Shown("B2"), std::to_string(kRows - 1));
  EXPECT_EQ(Shown("C1"), std::to_string(kRows - 1));
  EXPECT_EQ(Shown("C2"), "");
  EXPECT_EQ(Shown("E1"), "Cycle Found");
  EXPECT_EQ(Shown("D1"), "Cycle Found");
  // Afterwards the sheet behaves as if typed cell by cell.
  Set("A500", "2");
  EXPECT_EQ(Shown("A1"), std::to_string(kRows));
  EXPECT_EQ(Shown("B2"), std::to_string(kRows));
}

TEST_F(Recalc, IndirectChainsOfAnyLengthGetTheirFinalValues) {
  // Rows that read the next (or the previous) row by name, untracked: each is
  // computed when read, far deeper than one stretch of nested reads goes.
  const int kRows = 3000;
  {
    EditBatch batch(sheet);
    for (int row = 1; row < kRows; ++row) {
      sheet.GetRow(row).GetCell(0).SetContent("=INDIREKT(\"A" + std::to_string(row + 1) + "\")+1");
      sheet.GetRow(row + 1).GetCell(1).SetContent("=INDIREKT(\"B" + std::to_string(row) + "\")+1");
    }
    Set("A" + std::to_string(kRows), "1");
    Set("B1", "1");
  }
  for (int row : {1, 2, 64, 65, 66, 130, 200, kRows - 1, kRows}) {
    EXPECT_EQ(Shown("A" + std::to_string(row)), std::to_string(kRows - row + 1)) << row;
    EXPECT_EQ(Shown("B" + std::to_string(row)), std::to_string(row)) << row;
  }
  // Rows that read each other in a circle end without looping.
  {
    EditBatch batch(sheet);
    for (int row = 1; row <= 500; ++row)
      sheet.GetRow(row).GetCell(2).SetContent("=INDIREKT(\"C" + std::to_string(row % 500 + 1) + "\")+1");
  }
  EXPECT_FALSE(Shown("C1").empty());
}

}  // namespace
}  // namespace tablyx
