/*
 * Forwards a Control's place, visibility and focus to the toolkit widget held in its
 * ControlPrivate. Every method first checks the guarded widget pointer, because the widget may
 * already be gone. When it is gone, setters do nothing and getters answer zero, an empty Rect or
 * false.
 */
#include "platform/control.h"

#include "platform/control_private.h"

namespace tablyx::platform {

Control::Control(std::unique_ptr<ControlPrivate> d) : d_(std::move(d)) {}
Control::~Control() = default;

void Control::SetGeometry(int x, int y, int width, int height) {
  if (!d_->widget) return;
  // A negative width or height is clamped to 0 before it reaches the toolkit.
  d_->widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
  d_->GeometryChanged();
}

int Control::X() const { return d_->widget ? d_->widget->x() : 0; }
int Control::Y() const { return d_->widget ? d_->widget->y() : 0; }
int Control::Width() const { return d_->widget ? d_->widget->width() : 0; }
int Control::Height() const { return d_->widget ? d_->widget->height() : 0; }

Rect Control::ScreenRect() const {
  if (!d_->widget) return Rect{};
  // mapToGlobal turns the widget's own origin into screen coordinates; the size is the widget's
  // own.
  const QPoint topLeft = d_->widget->mapToGlobal(QPoint(0, 0));
  return Rect{topLeft.x(), topLeft.y(), d_->widget->width(), d_->widget->height()};
}

void Control::Show() {
  if (d_->widget) d_->widget->show();
}

void Control::Hide() {
  if (d_->widget) d_->widget->hide();
}

void Control::SetFocus() {
  if (d_->widget) d_->widget->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const { return d_->widget && d_->widget->hasFocus(); }

}  // namespace tablyx::platform
