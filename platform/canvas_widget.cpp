/*
 * Turns Qt events on the canvas's widget into the Canvas callbacks. Typed text is split into
 * single non-control characters, mouse positions are floored and clamped, wheel deltas are
 * gathered into whole notches, and dropped local files become paths. Painting copies the shared
 * surface image, and a resize resizes that image before telling the owner. After focus returns
 * from another window, a key release passes only for a key seen pressed since then.
 */
#include "platform/canvas_widget.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/image_private.h"
#include "platform/key_mapping.h"
#include "platform/qt_conversions.h"

namespace tablyx::platform {

namespace {

constexpr int kWheelStep = 120;  // eighths of a degree per notch

std::optional<MouseButton> ToButton(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  if (button == Qt::RightButton) return MouseButton::Right;
  return std::nullopt;
}

// Covers C0 controls below 0x20, DEL and the C1 range 0x80 to 0x9F, so Tab, Return and Backspace
// reach onKeyDown but never onCharacter.
bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

}  // namespace

CanvasWidget::CanvasWidget(Canvas& owner, Image& surfaceImage, QWidget* parent)
    : QWidget(parent), surface(surfaceImage), owner_(owner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void CanvasWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Finishes any open painting on the surface before its image is copied.
  surface.Private().EndPainter();
  // The surface carries the device pixel ratio, so it covers the widget exactly.
  painter.drawImage(QPoint(0, 0), surface.Private().image);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SyncSurface();
}

void CanvasWidget::SyncSurface() {
  // Comparing sizes first limits onResized to real changes, since both resizeEvent and the private
  // part's GeometryChanged call here.
  if (surface.Width() == width() && surface.Height() == height()) return;
  surface.Resize(width(), height());
  if (owner_.onResized) owner_.onResized(width(), height());
}

void CanvasWidget::SendCharacters(const QString& text) {
  // toUcs4 joins surrogate pairs, so a character outside the basic plane arrives as one UTF-8
  // sequence, not two halves.
  for (char32_t c : text.toUcs4()) {
    if (IsControlCharacter(c) || !owner_.onCharacter) continue;
    owner_.onCharacter(ToUtf8(QString::fromUcs4(&c, 1)));
  }
}

bool CanvasWidget::event(QEvent* event) {
  // A window shortcut takes the press itself; the canvas only hears of it here.
  if (event->type() == QEvent::ShortcutOverride) NoteKeyDown(static_cast<QKeyEvent*>(event)->key());
  return QWidget::event(event);
}

void CanvasWidget::NoteKeyDown(int key) {
  if (backFromOtherWindow_ && std::find(keysDown_.begin(), keysDown_.end(), key) == keysDown_.end())
    keysDown_.push_back(key);
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
  NoteKeyDown(event->key());
  if (owner_.onKeyDown) owner_.onKeyDown(ToKey(event->key()), ToModifiers(event->modifiers()));
  SendCharacters(event->text());
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* event) {
  // One key up per press, as a held key repeats only its down events.
  if (event->isAutoRepeat()) return;
  // Releases of keys pressed in the other window are dropped; once every key pressed since the
  // return is released, releases pass normally again.
  if (backFromOtherWindow_) {
    const auto down = std::find(keysDown_.begin(), keysDown_.end(), event->key());
    if (down == keysDown_.end()) return;
    keysDown_.erase(down);
    if (keysDown_.empty()) backFromOtherWindow_ = false;
  }
  if (owner_.onKeyUp) owner_.onKeyUp(ToKey(event->key()), ToModifiers(event->modifiers()));
}

QPoint CanvasWidget::Clamped(const QPointF& position) const {
  // Flooring then clamping puts 99.7 at pixel 99 and 140 at 99 on a 100-wide canvas, puts
  // negatives at 0, and keeps an empty widget at 0.
  const int x = static_cast<int>(std::floor(position.x()));
  const int y = static_cast<int>(std::floor(position.y()));
  return QPoint(std::clamp(x, 0, std::max(0, width() - 1)),
                std::clamp(y, 0, std::max(0, height() - 1)));
}

void CanvasWidget::SendButton(const QMouseEvent& event, const ButtonHandler& handler) {
  const auto button = ToButton(event.button());
  if (!button || !handler) return;
  const QPoint p = Clamped(event.position());
  handler(*button, p.x(), p.y());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) { SendButton(*event, owner_.onMouseDown); }

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!owner_.onMouseMove) return;
  const QPoint p = Clamped(event->position());
  owner_.onMouseMove(p.x(), p.y());
}

void CanvasWidget::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (owner_.onMouseLeave) owner_.onMouseLeave();
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) { SendButton(*event, owner_.onMouseUp); }

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !owner_.onDoubleClick) return;
  const QPoint p = Clamped(event->position());
  owner_.onDoubleClick(p.x(), p.y());
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
  // Example: deltas of 60 and then 90 give no step, then one step with 30 kept for the next event;
  // division truncates toward zero, so -90 also stays as rest.
  wheelRest_ += event->angleDelta();
  const int vertical = wheelRest_.y() / kWheelStep;
  const int horizontal = wheelRest_.x() / kWheelStep;
  wheelRest_ -= QPoint(horizontal, vertical) * kWheelStep;
  if (vertical != 0 && owner_.onWheel) owner_.onWheel(vertical);
  // The toolkit counts a tilt to the left as positive; the canvas counts to the right.
  if (horizontal != 0 && owner_.onHorizontalWheel) owner_.onHorizontalWheel(-horizontal);
  event->accept();
}

void CanvasWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // From another control of the same window (the formula bar's Return) the
  // release of the key that moved the focus is meant for the canvas.
  backFromOtherWindow_ = event->reason() == Qt::ActiveWindowFocusReason;
  keysDown_.clear();
}

void CanvasWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (owner_.onFocusLost) owner_.onFocusLost();
}

void CanvasWidget::dragEnterEvent(QDragEnterEvent* event) {
  // Accepting only URL drags shows the drop as allowed, and the same check in dragMoveEvent keeps
  // it allowed while the pointer moves.
  if (acceptsDrops && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CanvasWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (acceptsDrops && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CanvasWidget::dropEvent(QDropEvent* event) {
  if (!acceptsDrops) return;
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    // Non-local URLs are skipped; a drop of only those is still accepted but calls no handler.
    if (url.isLocalFile()) paths.push_back(ToUtf8(url.toLocalFile()));
  }
  event->acceptProposedAction();
  if (!paths.empty() && owner_.onFilesDropped) owner_.onFilesDropped(paths);
}

// Returning false keeps Tab and Backtab from moving focus away, so they arrive as key presses for
// the canvas.
bool CanvasWidget::focusNextPrevChild(bool /*next*/) { return false; }

}  // namespace tablyx::platform
