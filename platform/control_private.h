#pragma once

// Private to platform/: the widget behind a Control.

#include <QPointer>
#include <QWidget>

namespace tablyx::platform {

class ControlPrivate {
 public:
  explicit ControlPrivate(QWidget* w) : widget(w) {}
  virtual ~ControlPrivate() { delete widget.data(); }
  // A hidden widget hears of a new size only when shown; controls that keep
  // something of their size (a canvas's surface) follow at once through this.
  virtual void GeometryChanged() {}
  // Guarded: closing the window deletes its child widgets before their controls.
  QPointer<QWidget> widget;
};

}  // namespace tablyx::platform
