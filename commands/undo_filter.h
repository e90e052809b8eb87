#pragma once

#include "commands/undo_history.h"

namespace tablyx {

class Sheet;

// Records a sheet's sort and filter view (whether there is one, its block and
// its state) before a command switches it on or off, sorts, filters or
// appends a row to it.
class UndoFilter : public UndoScope {
 public:
  explicit UndoFilter(Sheet& sheet);
};

}  // namespace tablyx
