#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace tablyx {

class Sheet;
class Workbook;
class UndoCells;

// One change a step can take back. It holds the state of what it covers and
// swaps it with the workbook's: the same call undoes and, afterwards, redoes.
class UndoPart {
 public:
  virtual ~UndoPart() = default;
  virtual void Swap() = 0;
  // The sheet that shows the change, made active after undo and redo; none
  // when the part itself decides which sheet is active.
  virtual Sheet* GetSheet() const { return nullptr; }
};

// The undo and redo stacks of one workbook. A step is what one user action
// changed: every part recorded while any undo scope is open (commands/undo.h)
// joins the same step, which is closed when the outermost scope ends.
class UndoHistory {
 public:
  // A desktop spreadsheet keeps the last hundred actions; older ones go.
  static constexpr size_t kMaxSteps = 100;

  explicit UndoHistory(Workbook& workbook) : workbook_(&workbook) {}
  UndoHistory(const UndoHistory&) = delete;
  UndoHistory& operator=(const UndoHistory&) = delete;

  bool CanUndo() const { return !undo_.empty() && depth_ == 0; }
  bool CanRedo() const { return !redo_.empty() && depth_ == 0; }
  // Takes back the last step, formulas recalculated; false when there is none.
  bool Undo();
  bool Redo();
  void Clear();
  size_t GetStepCount() const { return undo_.size(); }

  // For the undo scopes. Nothing is recorded while a step is being replayed.
  bool IsRecording() const { return !replaying_; }
  void Begin() { ++depth_; }
  void End();
  void Add(std::unique_ptr<UndoPart> part) { open_.push_back(std::move(part)); }
  UndoPart* GetLastPart() const { return open_.empty() ? nullptr : open_.back().get(); }
  // The cell scopes open right now, innermost last: a scope inside one that
  // already covers its block records nothing.
  std::vector<UndoCells*>& GetOpenCellScopes() { return openCells_; }

 private:
  using Step = std::vector<std::unique_ptr<UndoPart>>;
  void Show(const Step& step);

  Workbook* workbook_;
  std::deque<Step> undo_;
  std::vector<Step> redo_;
  Step open_;
  std::vector<UndoCells*> openCells_;
  int depth_ = 0;
  bool replaying_ = false;
};

// The history that records changes to this workbook, made on first use. A
// workbook without a window (headless work) records nothing: none.
UndoHistory* HistoryOf(Workbook& workbook);
UndoHistory* HistoryOf(const Sheet& sheet);
// The same, but none while a step is replayed.
UndoHistory* RecordingHistoryOf(Workbook& workbook);
UndoHistory* RecordingHistoryOf(const Sheet& sheet);

// Keeps a step open while it lives; the undo scopes derive from it. With no
// history it does nothing.
class UndoScope {
 public:
  explicit UndoScope(UndoHistory* history);
  ~UndoScope();
  UndoScope(const UndoScope&) = delete;
  UndoScope& operator=(const UndoScope&) = delete;

 protected:
  UndoHistory* history_;
};

// Joins every change made while it lives into one step, for a user action
// that calls several commands.
class UndoGroup : public UndoScope {
 public:
  explicit UndoGroup(Workbook& workbook) : UndoScope(RecordingHistoryOf(workbook)) {}
};

}  // namespace tablyx
