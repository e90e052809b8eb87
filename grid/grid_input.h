#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/block.h"
#include "platform/keys.h"

namespace tablyx::platform {
class Canvas;
}

namespace tablyx {

class Cell;
class GridDrag;
class GridView;
class Range;
class Sheet;

// Turns the canvas events into changes of the sheet. A position is looked
// up in the geometry once, and a button-down hands the following moves to
// one drag object until the button goes up.
class GridInput {
 public:
  explicit GridInput(GridView& view);
  ~GridInput();
  void Bind(platform::Canvas& canvas);

  void TypeCharacter(std::string_view character);
  // Arrows move the active cell, with Shift they stretch the selection; the
  // page keys move it and the view by a screenful of rows, Home to column A
  // and Ctrl+Home to A1.
  void KeyDown(platform::Key key, int modifiers = platform::kNoModifier);
  void KeyUp(platform::Key key);
  void Wheel(int steps);
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void EndMouse();
  // Drops a drag and lit boundaries without touching the sheet: the sheet
  // they belong to is no longer shown (another sheet, a new workbook).
  void Forget();
  void StartEditing();
  void FilesDropped(const std::vector<std::string>& paths);

  // Commits any edit, then moves the active cell by one visible row or
  // column, scrolling it into view.
  void MoveSelection(int dx, int dy);
  // Commits any edit, then moves the selection's far corner by one visible row
  // or column; the corner the stretching started from stays.
  void ExtendSelection(int dx, int dy);
  // Commits any edit, then makes (column, row) the selection, scrolled into
  // view, with the formula bar and summary box following (find).
  void GoTo(int32_t column, int32_t row);
  // Stores text in the active cell and redraws the cell layer; the caller presents.
  void CommitEdit(const std::string& text);

  // Used by the drags.
  Cell& CellAtPixel(int x, int y);
  // Sets the selection and shows the active cell's content in the formula bar.
  void Select(std::unique_ptr<Range> range);

 private:
  bool PictureHandleDown(int x, int y);
  bool PictureDown(int x, int y);
  void CellAreaDown(int x, int y);
  bool FilterArrowDown(int x, int y);
  int32_t BoundaryTest(bool rows, int position);
  void Scroll(int32_t column, int32_t row, int dx, int dy);
  // Selects the cell and scrolls it into view; dx, dy tell the side it came from.
  void SelectAndShow(int32_t column, int32_t row, int dx, int dy);
  void CommitOpenEdit();
  void Page(int dy);
  void GoHome(bool toFirstRow);

  GridView& view_;
  std::unique_ptr<GridDrag> drag_;
  int32_t rowBoundary_ = 0;
  int32_t columnBoundary_ = 0;  // one more than the column whose right boundary is under the mouse
  int previousX_ = 0, previousY_ = 0;
  // The selection Shift and the arrows stretch: where it started and its far
  // corner, valid while the sheet still shows the block they span.
  struct Stretch {
    const Sheet* sheet = nullptr;
    int32_t anchorColumn = 0, anchorRow = 0, cornerColumn = 0, cornerRow = 0;
    Block Spanned() const {
      return {std::min(anchorColumn, cornerColumn), std::min(anchorRow, cornerRow), std::max(anchorColumn, cornerColumn),
              std::max(anchorRow, cornerRow)};
    }
  } stretch_;
};

}  // namespace tablyx
