#pragma once

// Private to platform/: the widgets behind a ToolWindow.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace tablyx::platform {

class ToolWindowPrivate {
 public:
  QPointer<QWidget> widget;
  std::vector<QPointer<QLineEdit>> fields;
};

}  // namespace tablyx::platform
