#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "commands/existing_cells.h"

namespace tablyx {

class Cell;
class Picture;
class Range;
class Sheet;

// Every change the user makes to a sheet goes through these functions, so
// that undo can later record each step in one place. Each takes the sheet
// (or the cell) it changes and nothing of the window.

// Typed text in the interface language; dependants are recalculated.
void SetCellContent(Cell& cell, std::string_view text);

// Empties the cells of a block that exist (a missing cell already shows
// nothing) in one batch, so dependants are recalculated once, not per cell.
void ClearCells(Sheet& sheet, Block block);
Block BlockOf(const Range& range);

// A size of 0 hides the row or column; negative sizes count as 0.
void SetRowHeight(Sheet& sheet, int32_t row, int height);
void SetColumnWidth(Sheet& sheet, int32_t column, int width);

// The picture is added last, so it is drawn over the others.
Picture& AddPicture(Sheet& sheet, std::unique_ptr<Picture> picture);
void MovePicture(Sheet& sheet, Picture& picture, int ex, int ey);
void ResizePicture(Sheet& sheet, Picture& picture, int ew, int eh);

}  // namespace tablyx
