#pragma once

#include "commands/undo_history.h"

namespace tablyx {

class Sheet;

// Records a sheet's pictures (which, in drawing order, with their anchors and
// sizes) before a command adds, removes, moves or resizes one. A picture that
// undo takes off the sheet is kept for redo.
class UndoPictures : public UndoScope {
 public:
  explicit UndoPictures(Sheet& sheet);
};

}  // namespace tablyx
