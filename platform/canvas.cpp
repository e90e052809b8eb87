/*
 * Builds a Canvas on a window or popup by creating a CanvasWidget under the parent's widget, while
 * the private part holds the surface image the widget draws. Each public method checks d_->widget
 * first, so it does nothing once the widget is gone.
 */
#include "platform/canvas.h"

#include <QCursor>

#include "platform/application.h"
#include "platform/canvas_widget.h"
#include "platform/control_private.h"
#include "platform/popup.h"
#include "platform/popup_private.h"
#include "platform/window.h"
#include "platform/window_private.h"

namespace tablyx::platform {

namespace {

// The surface lives here, not in the widget, so that it outlives a widget
// that its window has already deleted.
class CanvasPrivate : public ControlPrivate {
 public:
  CanvasPrivate(Canvas& owner, QWidget* parent, int x, int y, int width, int height)
      : ControlPrivate(nullptr),
        surface(std::max(0, width), std::max(0, height), false, Application::DevicePixelRatio()) {
    widget = new CanvasWidget(owner, surface, parent);
    widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
    widget->show();
  }
  // When the window has already deleted the widget, the pointer reads null here and the delete
  // does nothing.
  ~CanvasPrivate() override { delete widget.data(); }
  void GeometryChanged() override {
    if (widget) static_cast<CanvasWidget*>(widget.data())->SyncSurface();
  }
  Image surface;
};

CanvasPrivate& PrivateOf(const Canvas& canvas) {
  return static_cast<CanvasPrivate&>(canvas.Private());
}

}  // namespace

Canvas::Canvas(Window& parent, int x, int y, int width, int height)
    : Control(std::make_unique<CanvasPrivate>(*this, parent.Private().widget, x, y, width, height)) {}

Canvas::Canvas(Popup& parent, int x, int y, int width, int height)
    : Control(std::make_unique<CanvasPrivate>(*this, parent.Private().widget, x, y, width, height)) {}

Canvas::~Canvas() = default;

Image& Canvas::Surface() { return PrivateOf(*this).surface; }

void Canvas::Update() {
  if (d_->widget) d_->widget->update();
}

void Canvas::SetCursor(CursorShape shape) {
  if (!d_->widget) return;
  switch (shape) {
    case CursorShape::Arrow: d_->widget->setCursor(Qt::ArrowCursor); break;
    case CursorShape::UpDown: d_->widget->setCursor(Qt::SizeVerCursor); break;
    case CursorShape::LeftRight: d_->widget->setCursor(Qt::SizeHorCursor); break;
  }
}

void Canvas::SetAcceptsDrops(bool accepts) {
  if (!d_->widget) return;
  // Both flags are set: the toolkit's lets drag events reach the widget, and the widget's own
  // gates what its drag and drop handlers accept.
  static_cast<CanvasWidget*>(d_->widget.data())->acceptsDrops = accepts;
  d_->widget->setAcceptDrops(accepts);
}

}  // namespace tablyx::platform
