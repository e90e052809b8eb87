#pragma once

// Private to platform/: the widget behind a Control.

#include <QPointer>
#include <QWidget>

namespace tablyx::platform {

class ControlPrivate {
 public:
  explicit ControlPrivate(QWidget* w) : widget(w) {}
  virtual ~ControlPrivate() { delete widget.data(); }
  // Guarded: closing the window deletes its child widgets before their controls.
  QPointer<QWidget> widget;
};

}  // namespace tablyx::platform
