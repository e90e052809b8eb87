#include "formula/recalculation.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <unordered_map>
#include <vector>

#include "formula/dependencies.h"
#include "formula/dependency_order.h"
#include "formula/entry_timeline.h"
#include "formula/expr_node.h"
#include "formula/parser.h"
#include "formula/scoped_setting.h"
#include "formula/upstream_walk.h"
#include "formula/value.h"
#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

// Calls f(cell) for every existing cell of the sheet the formula reads. The
// detached cells of literals never change, so they take no part in the graph,
// and a cell that does not exist has no formula and so no path onwards.
template <class F>
void ForEachReadCell(ExprNode& tree, F&& f) {
  tree.Reset();
  while (tree.HasNext()) {
    Cell* cell = tree.Next();
    if (cell && !cell->IsDetached()) f(*cell);
  }
}

// Whether target is reachable from the cells tree reads, following formulas.
// Cells are visited once, so kept cyclic formulas end the search too. With a
// filter, only formulas of cells it accepts are followed.
template <class Follow>
int ReachesFrom(ExprNode& tree, const Cell& target, Follow&& follow, size_t* budget = nullptr) {
  int found = 0;
  WalkUpstream(tree, follow, [&](const Cell& cell) {
    if (&cell == &target) found = 1;
    else if (budget && (*budget)-- == 0) found = -1;
    return found != 0;
  });
  return found;
}

// Whether cell reaches one of the cells its new formula reads, following the
// dependants lists and the range index; -1 when that takes more than budget
// steps. Those hold every formula edge except those of refused formulas, so
// the answer counts only while the sheet has none.
int ReachesReadCells(Cell& cell, size_t budget) {
  uint32_t mark = NewMark();
  std::vector<Cell*> stack{&cell};
  cell.mark = mark;
  int found = 0;
  auto visit = [&](Cell* dependant) {
    if (found || dependant->mark == mark) return;
    if (dependant->state & Cell::kStored) found = 1;
    else if (budget-- == 0) found = -1;
    else {
      dependant->mark = mark;
      stack.push_back(dependant);
    }
  };
  while (!stack.empty() && !found) {
    Cell* top = stack.back();
    stack.pop_back();
    for (const auto& [dependant, count] : top->GetDependants()) visit(dependant);
    ForEachBlockReader(*top, visit);
  }
  return found;
}

// Whether the cell's stored formula closes a cycle. The search runs from both
// ends with growing budgets, so a formula typed below a long chain, or above
// it, is checked in time proportional to the shorter side.
bool ClosesCycle(Cell& cell) {
  ExprNode& tree = *cell.GetFormula();
  auto everything = [](Cell&) { return true; };
  if (cell.GetSheet()->GetRefusedCount() > 0) return ReachesFrom(tree, cell, everything) == 1;
  bool self = false;
  std::vector<Cell*> reads;
  ForEachReadCell(tree, [&](Cell& read) {
    self = self || &read == &cell;
    if (!(read.state & Cell::kStored)) {
      read.state |= Cell::kStored;
      reads.push_back(&read);
    }
  });
  int found = self ? 1 : -1;
  for (size_t budget = 256; found < 0; budget *= 4) {
    found = ReachesReadCells(cell, budget);
    if (found < 0) {
      size_t forward = budget;
      found = ReachesFrom(tree, cell, everything, &forward);
    }
  }
  for (Cell* read : reads) read->state &= ~Cell::kStored;
  return found == 1;
}

void MarkRefused(Cell& cell) {
  cell.state |= Cell::kRefused;
  cell.GetSheet()->AdjustRefusedCount(1);
}

void Register(Cell& cell) {
  RegisterReads(cell);
  cell.state |= Cell::kRegistered;
}

void Unregister(Cell& cell) {
  if (cell.state & Cell::kRegistered) {
    UnregisterReads(cell);
    cell.state &= ~Cell::kRegistered;
  }
}

void Redraw(Cell& cell) {
  if (ModelObserver* window = cell.GetSheet()->GetWindow()) window->CellChanged(cell);
}

// The innermost cell whose formula is being evaluated: the reader of any
// value read now.
Cell* evaluatingNow = nullptr;

void Evaluate(Cell& cell) {
  cell.state &= ~Cell::kPending;
  ValuePtr value;
  {
    ScopedSetting<Cell*> reader(evaluatingNow, &cell);
    value = cell.GetFormula()->Evaluate();
  }
  cell.SetValue(std::move(value));
}

// Brings the dependants of root up to date: each once, after what it reads.
void Propagate(Cell& root) {
  if (!HasReaders(root)) return;
  for (Cell* cell : DependencyOrder({&root})) {
    if (cell == &root) continue;
    if (cell->HasFormula()) Evaluate(*cell);
    Redraw(*cell);
  }
}

int deferredDepth = 0;

}  // namespace

bool DependsOn(Cell& cell, Cell& other) {
  if (&cell == &other) return true;
  if (!cell.HasFormula()) return false;
  return ReachesFrom(*cell.GetFormula(), other, [](Cell&) { return true; }) == 1;
}

void Recalculate(Cell& cell) {
  if (cell.HasFormula()) Evaluate(cell);
  Propagate(cell);
  if (!cell.IsDetached()) Redraw(cell);
}

namespace {

// Drops what the cell held before new content: its formula, its place among
// the dependants of what the formula read, and a refusal.
EditBatch* ClearContent(Cell& cell, Sheet& sheet, bool empty) {
  if (cell.HasFormula()) Unregister(cell);
  if (cell.state & Cell::kRefused) sheet.AdjustRefusedCount(-1);
  cell.ClearFormula();
  cell.state &= ~(Cell::kPending | Cell::kRefused | Cell::kRegistered);
  cell.SetEmpty(empty);
  return sheet.GetBatch();
}

// Stores a formula, none when its text did not parse, and evaluates it unless
// a batch defers that.
void StoreFormula(Cell& cell, std::unique_ptr<ExprNode> tree, std::string_view text, EditBatch* batch) {
  if (!tree) {
    cell.SetFormula(nullptr, text);
    cell.SetValue(MakeError(kSyntaxError));
  } else if (batch) {
    cell.SetFormula(std::move(tree), text);
    cell.SetValue(nullptr);
    cell.state |= Cell::kPending;
  } else {
    ValuePtr value = tree->Evaluate();
    cell.SetFormula(std::move(tree), text);
    if (ClosesCycle(cell)) {
      value = MakeError(kCycleFound);
      MarkRefused(cell);
    } else {
      Register(cell);
    }
    cell.SetValue(std::move(value));
  }
}

void ContentChanged(Cell& cell, EditBatch* batch) {
  if (!batch) return Propagate(cell);
  batch->NoteEntry(cell);
  // Only what must be computed or pushed on is worked on at the end.
  if ((cell.state & Cell::kPending) || HasReaders(cell)) batch->Record(cell);
}

}  // namespace

void SetContentIn(Cell& cell, std::string_view text, Language language) {
  Sheet* sheet = cell.GetSheet();
  if (!sheet) return;
  EditBatch* batch = ClearContent(cell, *sheet, text.empty());
  if (!text.empty() && text.front() == '=')
    StoreFormula(cell, ParseFormula(text, *sheet, language), text, batch);
  else
    cell.SetValue(batch ? batch->ValueOf(text) : MakeValue(text));
  ContentChanged(cell, batch);
}

void SetFormulaIn(Cell& cell, std::unique_ptr<ExprNode> tree) {
  Sheet* sheet = cell.GetSheet();
  if (!sheet || !tree) return;
  EditBatch* batch = ClearContent(cell, *sheet, false);
  StoreFormula(cell, std::move(tree), {}, batch);
  ContentChanged(cell, batch);
}

namespace {

// Reads out of order nest through the native stack only this deep; a longer
// chain is computed in stretches of this length (see EvaluateDeferred).
constexpr int kMaxDeferredDepth = 64;
// How often one cell may be taken back: a chain takes each back once, only
// reads that go round in a circle come back to a cell again and again, and
// they keep the values they have.
constexpr int kMaxTakeBacks = 4;

// What one stretch of deferred evaluation met: the first pending cell it
// could not reach for depth, and the cells it computed meanwhile.
struct DeferredPass {
  Cell* blocked = nullptr;
  std::vector<Cell*> computed;
};
DeferredPass* currentPass = nullptr;

// Computes a pending cell after the pending cells its formula reads, as far
// as kMaxDeferredDepth nested reads reach.
void EvaluateStretch(Cell& cell) {
  if (!(cell.state & Cell::kPending)) return;
  if (deferredDepth > kMaxDeferredDepth) {
    if (currentPass && !currentPass->blocked) currentPass->blocked = &cell;
    return;
  }
  ScopedSetting<int> depth(deferredDepth, deferredDepth + 1);
  uint32_t mark = NewMark();
  std::vector<Cell*> order;
  std::vector<Cell*> stack{&cell};
  cell.mark = mark;
  cell.GetFormula()->Reset();
  while (!stack.empty()) {
    ExprNode* tree = stack.back()->GetFormula();
    if (tree->HasNext()) {
      Cell* read = tree->Next();
      if (read && !read->IsDetached() && read->mark != mark && (read->state & Cell::kPending)) {
        read->mark = mark;
        read->GetFormula()->Reset();
        stack.push_back(read);
      }
    } else {
      order.push_back(stack.back());
      stack.pop_back();
    }
  }
  for (Cell* pending : order) {
    if (!(pending->state & Cell::kPending)) continue;
    Evaluate(*pending);
    if (currentPass) currentPass->computed.push_back(pending);
  }
}

}  // namespace

void EvaluateDeferred(Cell& cell) {
  // Something read a cell out of dependency order (INDIREKT, INDEX outside its
  // range): compute what it reads first, without recursing per chain element.
  if (!(cell.state & Cell::kPending)) return;
  if (currentPass) return EvaluateStretch(cell);
  // The first read: a chain longer than one stretch blocks at a cell not yet
  // computed. What was computed from it is taken back, the blocked cell is
  // computed first (in stretches of its own), and then the rest again.
  std::vector<Cell*> work{&cell};
  std::unordered_map<Cell*, int> takeBacks;
  while (!work.empty()) {
    Cell* next = work.back();
    if (!(next->state & Cell::kPending)) {
      work.pop_back();
      continue;
    }
    DeferredPass pass;
    {
      ScopedSetting<DeferredPass*> scope(currentPass, &pass);
      EvaluateStretch(*next);
    }
    if (!pass.blocked) continue;
    bool circle = false;
    for (Cell* computed : pass.computed) circle |= ++takeBacks[computed] > kMaxTakeBacks;
    if (circle) continue;
    for (Cell* computed : pass.computed) computed->state |= Cell::kPending;
    // The deepest first: each then reads only cells already computed.
    work.insert(work.end(), pass.computed.rbegin(), pass.computed.rend());
    work.push_back(pass.blocked);
  }
}

namespace {

// While a batch finishes: when each change would have been entered.
EntryTimeline* finishingTimeline = nullptr;

}  // namespace

const ValuePtr* ReadInBatch(Cell& cell) {
  if (readingAsEntered) {
    if (const ValuePtr* earlier = finishingTimeline->ReadEarlier(cell)) return earlier;
    if (cell.state & Cell::kPending) {
      ScopedSetting<bool> present(readingAsEntered, false);
      EvaluateDeferred(cell);
    }
    return nullptr;
  }
  if (!(cell.state & Cell::kPending)) return nullptr;
  if (finishingTimeline && evaluatingNow)
    if (const ValuePtr* earlier = finishingTimeline->ReadComingRound(cell, *evaluatingNow)) return earlier;
  EvaluateDeferred(cell);
  return nullptr;
}

EditBatch::EditBatch(Sheet& sheet) : sheet_(&sheet), uncaught_(std::uncaught_exceptions()) {
  if (sheet.GetBatch()) finished_ = true;  // an outer batch on the sheet takes the changes
  else sheet.SetBatch(this);
}

EditBatch::~EditBatch() {
  if (std::uncaught_exceptions() <= uncaught_) {
    Finish();
  } else if (!finished_) {
    finished_ = true;
    sheet_->SetBatch(nullptr);
  }
}

ValuePtr EditBatch::ValueOf(std::string_view text) {
  constexpr size_t kSlots = 4096;
  if (recentValues_.empty()) recentValues_.resize(kSlots);
  ValuePtr& slot = recentValues_[std::hash<std::string_view>()(text) & (kSlots - 1)];
  // Keyed by the typed text: a value's text is that text except for dates,
  // whose typed form may differ, so those are compared by what was typed.
  if (slot && slot->GetKind() != ValueKind::Date && slot->GetText() == text) return slot;
  ValuePtr value = MakeValue(text);
  slot = value;
  return value;
}

void EditBatch::Finish() {
  if (finished_) return;
  finished_ = true;
  sheet_->SetBatch(nullptr);

  // Each changed cell once, in the order of its last change.
  std::vector<Cell*> changed;
  uint32_t seen = NewMark();
  for (auto it = changed_.rbegin(); it != changed_.rend(); ++it) {
    if ((*it)->mark == seen) continue;
    (*it)->mark = seen;
    changed.push_back(*it);
  }
  std::reverse(changed.begin(), changed.end());
  changed_.clear();
  changed_.shrink_to_fit();
  recentValues_.clear();
  recentValues_.shrink_to_fit();

  std::vector<Cell*> entered;
  for (Cell* cell : changed)
    if (cell->state & Cell::kPending) entered.push_back(cell);

  // One-at-a-time entry refuses a formula that closes a cycle with what was
  // entered before it. Without any cycle among the formulas nothing is refused,
  // which one linear search shows; only otherwise is each formula checked in
  // the order it was entered.
  if (!entered.empty() && HasCycle(entered)) {
    size_t budget = 50'000'000;
    for (Cell* cell : entered) cell->state &= ~Cell::kStored;
    auto stored = [](Cell& c) { return !(c.state & Cell::kPending) || (c.state & Cell::kStored); };
    for (Cell* cell : entered) {
      if (budget && ReachesFrom(*cell->GetFormula(), *cell, stored, &budget) == 1) {
        cell->state &= ~Cell::kPending;
        MarkRefused(*cell);
        cell->SetValue(MakeError(kCycleFound));
      }
      cell->state |= Cell::kStored;
    }
    for (Cell* cell : entered) cell->state &= ~Cell::kStored;
  }

  for (Cell* cell : entered)
    if (!(cell->state & Cell::kRefused)) Register(*cell);

  std::vector<Cell*> roots;
  for (Cell* cell : changed)
    if ((cell->state & Cell::kPending) || HasReaders(*cell)) roots.push_back(cell);
  std::vector<Cell*> order = DependencyOrder(roots);
  for (Cell* cell : order)
    if (cell->HasFormula() && !(cell->state & Cell::kRefused)) cell->state |= Cell::kPending;
  {
    EntryTimeline timeline(entries_, order);
    ScopedSetting<EntryTimeline*> finishing(finishingTimeline, &timeline);
    for (Cell* cell : order) {
      if (cell->state & Cell::kPending) Evaluate(*cell);
      Redraw(*cell);
    }
  }
  entries_.clear();
  entries_.shrink_to_fit();  // a deque gives its blocks back
}

bool EditBatch::HasCycle(const std::vector<Cell*>& starts) {
  uint32_t mark = NewMark();
  std::vector<Cell*> stack;
  bool found = false;
  for (Cell* start : starts) {
    if (start->mark == mark) continue;
    start->mark = mark;
    start->state |= Cell::kOnStack;
    start->GetFormula()->Reset();
    stack.push_back(start);
    while (!stack.empty() && !found) {
      Cell* top = stack.back();
      ExprNode* tree = top->GetFormula();
      if (!tree->HasNext()) {
        top->state &= ~Cell::kOnStack;
        stack.pop_back();
        continue;
      }
      Cell* read = tree->Next();
      if (!read || read->IsDetached() || !read->HasFormula()) continue;
      if (read->mark == mark) {
        found = (read->state & Cell::kOnStack) != 0;
        continue;
      }
      read->mark = mark;
      read->state |= Cell::kOnStack;
      read->GetFormula()->Reset();
      stack.push_back(read);
    }
    for (Cell* cell : stack) cell->state &= ~Cell::kOnStack;
    stack.clear();
    if (found) return true;
  }
  return false;
}

}  // namespace tablyx
