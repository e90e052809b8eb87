#pragma once

// Private to platform/: the widget behind a Canvas. It only forwards: every
// position is turned into canvas pixels once, here, and handed on.

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/image.h"
#include "platform/keys.h"

namespace tablyx::platform {

class Canvas;

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(Canvas& owner, Image& surface, QWidget* parent);
  Image& surface;
  bool acceptsDrops = false;
  // Gives the surface the widget's size (starting it over) and tells the owner.
  void SyncSurface();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Tab belongs to the grid, not to the focus chain.
  bool focusNextPrevChild(bool next) override;

 private:
  // While a button is held the mouse is captured: positions beyond an edge
  // count as the nearest edge pixel, so no handler indexes outside the canvas.
  QPoint Clamped(const QPointF& position) const;
  using ButtonHandler = std::function<void(MouseButton button, int x, int y)>;
  void SendButton(const QMouseEvent& event, const ButtonHandler& handler);
  void SendCharacters(const QString& text);
  void NoteKeyDown(int key);

  Canvas& owner_;
  // When the focus comes back with its window (a dialog closed), the key that
  // closed the dialog may come up here: until a key goes down on the canvas
  // again, only keys seen going down count as key ups.
  bool backFromOtherWindow_ = false;
  std::vector<int> keysDown_;
  QPoint wheelRest_;  // eighths of a degree not yet worth a whole step
};

}  // namespace tablyx::platform
