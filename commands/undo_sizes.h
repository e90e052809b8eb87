#pragma once

#include <cstdint>

#include "commands/undo_history.h"

namespace tablyx {

class Sheet;

// Records a row's height or a column's width before a command changes it.
class UndoRowHeight : public UndoScope {
 public:
  UndoRowHeight(Sheet& sheet, int32_t row);
};

class UndoColumnWidth : public UndoScope {
 public:
  UndoColumnWidth(Sheet& sheet, int32_t column);
};

}  // namespace tablyx
