#pragma once

// Public face of the grid, for the main window. Sketch: the grid helper owns the
// details (geometry object, one painter per layer, one drag object per drag) and
// may extend this class, but keeps these entry points.

#include <memory>

namespace tablyx::platform {
class Canvas;
class Window;
}  // namespace tablyx::platform

namespace tablyx {

class GridHost;
class Sheet;

class GridView {
 public:
  // Creates its canvas in the window at (x, y, width, height), with keyboard
  // input, mouse capture and dropped files, and binds the canvas events.
  GridView(GridHost& host, platform::Window& window, int x, int y, int width, int height);
  ~GridView();

  platform::Canvas& GetCanvas();
  void SetGeometry(int x, int y, int width, int height);
  void DrawCell(int32_t row, int32_t column);
  void PaintAll();            // Paint with header rebuild
  void Paint(bool rebuild);
  void PaintCells();          // Paint without forced rebuild
  void Present();             // compose the layers onto the canvas
  void RedrawPictures();
  // The window's Return/Tab shortcut in the formula bar and the formula bar's
  // focus-lost commit (only when its text was changed by the user).
  void CommitFormulaBar(std::string_view text);
  void ScrollColumns(int steps);  // the horizontal wheel
};

}  // namespace tablyx
