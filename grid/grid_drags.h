#pragma once

#include <cstdint>

#include "commands/undo_history.h"

namespace tablyx {

class Cell;
class GridInput;
class GridView;
class Picture;

// What the mouse does between a button-down and the button-up, picked once
// at the button-down.
class GridDrag {
 public:
  virtual ~GridDrag() = default;
  // A header resize follows the mouse anywhere; the others only inside the cell area.
  virtual bool FollowsEverywhere() const { return false; }
  // (ex, ey): the movement since the previous mouse position.
  virtual void Move(int x, int y, int ex, int ey) = 0;
};

// Extends the selection from the cell where the button went down.
class SelectionDrag : public GridDrag {
 public:
  SelectionDrag(GridView& view, Cell& anchor) : view_(view), anchor_(anchor), last_(&anchor) {}
  void Move(int x, int y, int ex, int ey) override;

 private:
  GridView& view_;
  Cell& anchor_;
  Cell* last_;
};

// Extends the reference being pointed at in a formula.
class ReferenceDrag : public GridDrag {
 public:
  explicit ReferenceDrag(GridView& view) : view_(view) {}
  void Move(int x, int y, int ex, int ey) override;

 private:
  GridView& view_;
};

class PictureMoveDrag : public GridDrag {
 public:
  PictureMoveDrag(GridView& view, Picture& picture);
  void Move(int x, int y, int ex, int ey) override;

 private:
  GridView& view_;
  Picture& picture_;
  UndoGroup undo_;  // the whole drag is one step
};

// Pulls one corner of a picture: 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
class PictureResizeDrag : public GridDrag {
 public:
  PictureResizeDrag(GridView& view, Picture& picture, int handle);
  void Move(int x, int y, int ex, int ey) override;

 private:
  GridView& view_;
  Picture& picture_;
  int handle_;
  UndoGroup undo_;
};

// Drags the lower boundary of a row; the height never goes below 0.
class RowResizeDrag : public GridDrag {
 public:
  RowResizeDrag(GridView& view, int32_t row, int y);
  bool FollowsEverywhere() const override { return true; }
  void Move(int x, int y, int ex, int ey) override;

 private:
  GridView& view_;
  int32_t row_;
  int lastY_;
  UndoGroup undo_;
};

class ColumnResizeDrag : public GridDrag {
 public:
  ColumnResizeDrag(GridView& view, int32_t column, int x);
  bool FollowsEverywhere() const override { return true; }
  void Move(int x, int y, int ex, int ey) override;

 private:
  GridView& view_;
  int32_t column_;
  int lastX_;
  UndoGroup undo_;
};

}  // namespace tablyx
