#pragma once

// Public face of the grid for the main window: the canvas, the layers and
// the entry points of the commands around the grid.

#include <cstdint>
#include <memory>
#include <string_view>

#include "grid/grid_geometry.h"
#include "grid/picture_painter.h"
#include "platform/image.h"

namespace tablyx::platform {
class Canvas;
class Window;
}  // namespace tablyx::platform

namespace tablyx {

class GridHost;
class GridInput;
class Sheet;

// Draws the active sheet in layers (row header, column header, cells,
// pictures) kept as images and composed onto the canvas with the frames.
// Scrolling rebuilds the headers and the geometry; moving the selection or
// editing only composes the layers again.
class GridView {
 public:
  // Creates its canvas in the window at (x, y, width, height), with keyboard
  // input, mouse capture and dropped files, and binds the canvas events.
  GridView(GridHost& host, platform::Window& window, int x, int y, int width, int height);
  ~GridView();
  GridView(const GridView&) = delete;
  GridView& operator=(const GridView&) = delete;

  platform::Canvas& GetCanvas();
  void SetGeometry(int x, int y, int width, int height);
  // Redraws a recalculated cell into the cell layer when it is on screen.
  void DrawCell(int32_t row, int32_t column);
  void PaintAll();  // Paint with header rebuild
  void Paint(bool rebuild);
  void PaintCells();  // Paint without forced rebuild
  void Present();     // compose the layers onto the canvas, with picture handles
  void RedrawPictures();
  // The formula bar's text stored into the active cell (its focus-lost
  // commit, called only when the user changed the text).
  void CommitFormulaBar(std::string_view text);
  void ScrollColumns(int steps);  // the horizontal wheel
  // Delete: empties the selected cells that exist, in one recalculation.
  void ClearSelection();

  // For the input handlers and the commands around the grid.
  Sheet& ActiveSheet() const;
  GridHost& Host() const { return host_; }
  const GridGeometry& Geometry() const { return geometry_; }
  GridInput& Input() { return *input_; }
  // The layers composed onto the canvas without the headers, the editor
  // shown whether or not the sheet is editing (a typed character).
  void ShowEditor();
  // The row or column header layer with the frames (no editor), pictures
  // and handles, before a boundary band is drawn over them.
  void ShowHeaderLayer(bool rows);
  // Redraws the cell layer only (after a commit that is followed by a move).
  void RedrawCellLayer();

 private:
  enum Layers : int {
    kRowHeader = 1,
    kColumnHeader = 2,
    kCells = 4,
    kFrames = 8,
    kPictures = 16,
    kHandles = 32,
  };
  enum class Editor { AsSheet, Shown, Hidden };
  void Compose(int layers, Editor editor);
  void Rebuild(Sheet& sheet);
  bool EnsureCellLayerSize();

  GridHost& host_;
  std::unique_ptr<platform::Canvas> canvas_;
  GridGeometry geometry_;
  const Sheet* builtSheet_ = nullptr;
  bool built_ = false;
  platform::Image rowHeader_, columnHeader_, cells_, pictures_;
  platform::Image handle_;
  PictureImages pictureImages_;
  std::unique_ptr<GridInput> input_;
};

}  // namespace tablyx
