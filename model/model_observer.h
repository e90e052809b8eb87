#pragma once

#include "formula/language.h"

namespace tablyx {

class Cell;
class Sheet;

// What the model tells the window. Headless code passes none; the window
// implements it to redraw and to follow the selection.
class ModelObserver {
 public:
  virtual ~ModelObserver() = default;
  // A recalculated cell must be redrawn (nothing when it is out of view).
  virtual void CellChanged(Cell& /*cell*/) {}
  // The active sheet changed: the grid is repainted with its headers rebuilt.
  virtual void ActiveSheetChanged(Sheet& /*sheet*/) {}
  // The selection changed; active is the new active cell, or none.
  virtual void SelectionChanged(Sheet& /*sheet*/, Cell* /*active*/) {}
  // A user command changed the workbook (commands/change_notice.h); the
  // window counts these to know whether closing would lose work.
  virtual void WorkbookChanged() {}
  // The language of the interface; always "DE" for the window.
  virtual Language GetLanguage() const { return Language::DE; }
};

}  // namespace tablyx
