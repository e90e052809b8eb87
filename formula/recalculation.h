#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "formula/language.h"
#include "formula/value.h"

namespace tablyx {

class Cell;
class ExprNode;
class Sheet;

// Sets a cell's content in a language: parses, evaluates, refuses cycles,
// registers the cell with what it reads and brings its dependants up to date.
void SetContentIn(Cell& cell, std::string_view text, Language language);
// The same for a formula already parsed (and bound to the cell's sheet), as
// a loaded file's shared formula hands it to the cells that repeat it.
void SetFormulaIn(Cell& cell, std::unique_ptr<ExprNode> tree);
// Re-evaluates the cell's formula, then every cell that depends on it, each
// once and after everything it reads.
void Recalculate(Cell& cell);
// Whether cell reads other through formulas, directly or not (or is other).
bool DependsOn(Cell& cell, Cell& other);

// Brings a cell whose evaluation an open batch deferred up to date; called
// when something reads it before the batch ends.
void EvaluateDeferred(Cell& cell);

// Set while a finishing batch computes what a cell showed at an earlier moment
// of one-at-a-time entry: then every read of a value goes through ReadInBatch.
inline bool readingAsEntered = false;
// What reading the cell gives while a batch is open or finishing: nullptr for
// the value the cell holds (brought up to date first), else the value that
// one-at-a-time entry would have shown the reader.
const ValuePtr* ReadInBatch(Cell& cell);

// Many changes to one sheet at once (a load, a paste): while it is open,
// SetContent stores contents but defers evaluation; at the end every affected
// formula is computed once, in dependency order, for the final contents.
class EditBatch {
 public:
  explicit EditBatch(Sheet& sheet);
  // Finishes the batch, except while an exception unwinds: then the pending
  // cells are left to be computed when read, since the work of finishing
  // could throw again (a load that ran out of memory) and end the program.
  ~EditBatch();
  EditBatch(const EditBatch&) = delete;
  EditBatch& operator=(const EditBatch&) = delete;
  // Ends the batch now; the destructor does it otherwise.
  void Finish();

  // Used by SetContentIn and Cell::GetValue.
  void Record(Cell& cell) { changed_.push_back(&cell); }
  void NoteEntry(Cell& cell) { entries_.push_back(&cell); }
  // The value of typed text; equal texts of one batch share one value, which
  // keeps a load of repeated words small.
  ValuePtr ValueOf(std::string_view text);

 private:
  static bool HasCycle(const std::vector<Cell*>& starts);

  Sheet* sheet_;
  std::vector<Cell*> changed_;  // what the end must compute or push on
  std::deque<Cell*> entries_;   // every change, in order; no copying as it grows
  std::vector<ValuePtr> recentValues_;
  bool finished_ = false;
  int uncaught_;  // exceptions in flight when the batch began
};

}  // namespace tablyx
