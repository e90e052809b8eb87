#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "formula/value.h"

namespace tablyx {

class Cell;

// The moments at which a batch's changes would have been entered one at a
// time, and the values cells showed then. A batch computes every formula once
// for the final contents; only a read by name (INDIREKT, INDEX outside its
// range) of a cell that reads its reader back needs an earlier value, because
// typing would have shown that one: the cycle the formulas do not show.
class EntryTimeline {
 public:
  // entries: every change in order, a cell's last one its moment of entry;
  // order: every cell the batch recomputes, each after what it reads. Before
  // its entry a cell shows nothing: what a load's new cells show. Keeping what
  // a paste overwrites would slow every paste for a case seldom met.
  EntryTimeline(const std::deque<Cell*>& entries, const std::vector<Cell*>& order);
  EntryTimeline(const EntryTimeline&) = delete;
  EntryTimeline& operator=(const EntryTimeline&) = delete;

  // reader, being evaluated, reads the pending cell. When the cell reads the
  // reader back, the value the reader saw when typing last evaluated it;
  // otherwise nullptr. The pointer stays valid while the timeline lives.
  const ValuePtr* ReadComingRound(Cell& cell, Cell& reader);
  // A read made while an earlier value is computed: the value the cell showed
  // then, or nullptr when that is the value it holds (once up to date).
  const ValuePtr* ReadEarlier(Cell& cell);

 private:
  static constexpr uint32_t kEnd = UINT32_MAX;  // after every entry of the batch

  void Prepare();
  // The moment of the cell's last evaluation when typed: the latest entry
  // among itself and everything it reads, tracked. 0 when the batch leaves it.
  uint32_t LastMoment(const Cell& cell);
  // The latest entry before the moment among the cell and what it reads.
  uint32_t LastEntryBefore(Cell& cell, uint32_t moment);
  // Whether the cell's formula counted at the moment: not refused, and
  // entered by then (one entered later had the content it had before).
  bool HadFormulaAt(const Cell& cell, uint32_t moment) const;
  // Whether cell reads target through the formulas of the moment, within the
  // search budget.
  bool Reads(Cell& cell, const Cell& target, uint32_t moment);
  // Whether the recalculation that the entry at the moment set off brought
  // cell up to date after reader, so that reader still saw its older value.
  bool RecalculatedAfter(const Cell& cell, const Cell& reader, uint32_t moment);
  // The value the cell showed just before the moment.
  const ValuePtr* ValueBefore(Cell& cell, uint32_t moment);

  const std::deque<Cell*>& entries_;
  const std::vector<Cell*>& order_;
  bool prepared_ = false;
  std::unordered_map<const Cell*, uint32_t> entered_;  // moment of entry, from 1
  std::unordered_map<const Cell*, uint32_t> lastMoment_;

  struct Key {
    const Cell* cell;
    uint32_t moment;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const noexcept {
      return std::hash<const Cell*>()(key.cell) ^ (size_t{key.moment} * 0x9E3779B97F4A7C15ull);
    }
  };
  std::unordered_map<Key, ValuePtr, KeyHash> seen_;
  std::unordered_map<Key, uint32_t, KeyHash> lastEntries_;
  std::unordered_set<Key, KeyHash> underWay_;
  // Per moment, each cell's place in the recalculation its entry set off.
  std::unordered_map<uint32_t, std::unordered_map<const Cell*, uint32_t>> places_;

  // The innermost evaluation for an earlier moment: whose, and when.
  Cell* asker_ = nullptr;
  uint32_t moment_ = 0;
  int depth_ = 0;
  size_t work_ = 0;
};

}  // namespace tablyx
