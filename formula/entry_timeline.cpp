#include "formula/entry_timeline.h"

#include <algorithm>

#include "formula/dependencies.h"
#include "formula/dependency_order.h"
#include "formula/expr_node.h"
#include "formula/recalculation.h"
#include "formula/scoped_setting.h"
#include "formula/upstream_walk.h"
#include "model/cell.h"

namespace tablyx {
namespace {

// Earlier values nest through the native stack; a deeper read, or one past
// the work limit, takes the value the cell holds now.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxWork = 5'000'000;

const ValuePtr* Shown(const ValuePtr& value) { return value ? &value : &EmptyValue(); }

}  // namespace

EntryTimeline::EntryTimeline(const std::deque<Cell*>& entries, const std::vector<Cell*>& order)
    : entries_(entries), order_(order) {}

// Built when a read first comes round: most batches never have one.
void EntryTimeline::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  for (size_t i = 0; i < entries_.size(); ++i) entered_[entries_[i]] = static_cast<uint32_t>(i + 1);
  // A change re-evaluates everything downstream, so a cell's last evaluation
  // is the latest entry upstream of it. Cells without a formula that counts
  // read nothing and go first; order lists the rest upstream side first.
  auto passOn = [this](Cell& cell) {
    uint32_t& own = lastMoment_[&cell];
    if (auto it = entered_.find(&cell); it != entered_.end()) own = std::max(own, it->second);
    uint32_t moment = own;
    auto pass = [&](Cell* reader) {
      uint32_t& later = lastMoment_[reader];
      later = std::max(later, moment);
    };
    for (const auto& [dependant, count] : cell.GetDependants()) pass(dependant);
    ForEachBlockReader(cell, pass);
  };
  for (const auto& [cell, moment] : entered_)
    if (!cell->HasFormula() || (cell->state & Cell::kRefused)) passOn(const_cast<Cell&>(*cell));
  for (Cell* cell : order_) passOn(*cell);
}

uint32_t EntryTimeline::LastMoment(const Cell& cell) {
  auto it = lastMoment_.find(&cell);
  return it == lastMoment_.end() ? 0 : it->second;
}

bool EntryTimeline::HadFormulaAt(const Cell& cell, uint32_t moment) const {
  if (cell.state & Cell::kRefused) return false;  // refused formulas are not tracked
  if (moment == kEnd) return true;
  auto it = entered_.find(&cell);
  return it == entered_.end() || it->second <= moment;
}

bool EntryTimeline::Reads(Cell& cell, const Cell& target, uint32_t moment) {
  if (&cell == &target) return true;
  if (!cell.GetFormula() || !HadFormulaAt(cell, moment)) return false;
  bool found = false;
  auto follow = [&](const Cell& c) { return HadFormulaAt(c, moment); };
  WalkUpstream(*cell.GetFormula(), follow, [&](Cell& read) {
    found = &read == &target;
    return found || ++work_ > kMaxWork;
  });
  return found;
}

bool EntryTimeline::RecalculatedAfter(const Cell& cell, const Cell& reader, uint32_t moment) {
  auto [it, made] = places_.try_emplace(moment);
  std::unordered_map<const Cell*, uint32_t>& places = it->second;
  if (made && moment >= 1 && moment <= entries_.size()) {
    // The order typing used: the entered cell's dependants as registered by
    // then, which is the final lists without the formulas entered later.
    auto counts = [&](const Cell& c) { return HadFormulaAt(c, moment) && ++work_ <= kMaxWork; };
    std::vector<Cell*> order = DependencyOrder({entries_[moment - 1]}, counts);
    for (size_t i = 0; i < order.size(); ++i) places[order[i]] = static_cast<uint32_t>(i);
  }
  auto at = places.find(&cell), readerAt = places.find(&reader);
  return at != places.end() && readerAt != places.end() && at->second > readerAt->second;
}

uint32_t EntryTimeline::LastEntryBefore(Cell& cell, uint32_t moment) {
  if (auto it = lastEntries_.find({&cell, moment}); it != lastEntries_.end()) return it->second;
  uint32_t last = 0;
  auto consider = [&](const Cell& c) {
    auto it = entered_.find(&c);
    if (it != entered_.end() && it->second < moment) last = std::max(last, it->second);
  };
  consider(cell);
  auto follow = [&](const Cell& c) { return HadFormulaAt(c, moment - 1); };
  WalkUpstream(*cell.GetFormula(), follow, [&](Cell& read) {
    consider(read);
    return ++work_ > kMaxWork;
  });
  lastEntries_[{&cell, moment}] = last;
  return last;
}

const ValuePtr* EntryTimeline::ValueBefore(Cell& cell, uint32_t moment) {
  // Not entered yet, the cell showed nothing.
  if (auto it = entered_.find(&cell); it != entered_.end() && it->second >= moment) return &EmptyValue();
  // Plain values entered before the moment, refused formulas and whatever the
  // batch leaves alone show what they hold; so does a formula whose last
  // evaluation came before the moment, once it is up to date.
  if (!cell.HasFormula() || (cell.state & Cell::kRefused) || LastMoment(cell) < moment) return nullptr;
  // Otherwise what it computed at its last evaluation before the moment, from
  // what it read then. Evaluation keeps no state in the formula, so one under
  // way may be evaluated again for another moment; the same moment again, a
  // read too deep or past the work limit shows what the cell holds.
  if (depth_ >= kMaxDepth || work_ > kMaxWork) return Shown(cell.GetStoredValue());
  uint32_t evaluated = LastEntryBefore(cell, moment);
  if (evaluated == 0) return Shown(cell.GetStoredValue());  // not touched by the batch before
  Key key{&cell, evaluated};
  if (auto it = seen_.find(key); it != seen_.end()) return Shown(it->second);
  if (!underWay_.insert(key).second) return Shown(cell.GetStoredValue());
  ++work_;
  ValuePtr value;
  {
    ScopedSetting<Cell*> asker(asker_, &cell);
    ScopedSetting<uint32_t> when(moment_, evaluated);
    ScopedSetting<bool> reading(readingAsEntered, true);
    ScopedSetting<int> depth(depth_, depth_ + 1);
    try {
      value = cell.GetFormula()->Evaluate();
    } catch (...) {
      underWay_.erase(key);
      throw;
    }
    underWay_.erase(key);
  }
  return Shown(seen_.insert_or_assign(key, std::move(value)).first->second);
}

const ValuePtr* EntryTimeline::ReadComingRound(Cell& cell, Cell& reader) {
  // Most reads by name do not come round: they cost only this search.
  if (!Reads(cell, reader, kEnd)) return nullptr;
  Prepare();
  // At the reader's last evaluation the cell showed its value from before
  // that moment if the same recalculation brought it up to date only later.
  uint32_t moment = LastMoment(reader);
  return ValueBefore(cell, RecalculatedAfter(cell, reader, moment) ? moment : moment + 1);
}

const ValuePtr* EntryTimeline::ReadEarlier(Cell& cell) {
  // At its moment the asker reads what was brought up to date before it in
  // that moment's recalculation, the entered cell first.
  bool after = cell.HasFormula() && LastMoment(cell) >= moment_ && RecalculatedAfter(cell, *asker_, moment_);
  return ValueBefore(cell, after ? moment_ : moment_ + 1);
}

}  // namespace tablyx
