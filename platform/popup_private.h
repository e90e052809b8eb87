#pragma once

// Private to platform/: the borderless widget behind a Popup.

#include <QPointer>
#include <QWidget>

namespace tablyx::platform {

class Popup;

class PopupWidget : public QWidget {
 public:
  PopupWidget(Popup& owner, QWidget* parent);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Popup& owner_;
};

class PopupPrivate {
 public:
  QPointer<PopupWidget> widget;
};

}  // namespace tablyx::platform
