#include "platform/popup.h"

#include <QCloseEvent>

#include "platform/popup_private.h"
#include "platform/window.h"
#include "platform/window_private.h"

namespace tablyx::platform {

// The toolkit's popup kind closes itself on any click outside it, which is
// how the pickers' lists are expected to go away.
PopupWidget::PopupWidget(Popup& owner, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), owner_(owner) {}

void PopupWidget::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (owner_.onClosed) owner_.onClosed();
}

Popup::Popup(Window& parent, int x, int y, int width, int height)
    : d_(std::make_unique<PopupPrivate>()) {
  QWidget* owner = parent.Private().widget;
  d_->widget = new PopupWidget(*this, owner);
  d_->widget->setGeometry(QRect(owner->mapToGlobal(QPoint(x, y)), QSize(width, height)));
}

Popup::~Popup() {
  if (d_->widget) {
    // Closing from here must not call back into an owner that is going away.
    onClosed = nullptr;
    delete d_->widget.data();
  }
}

void Popup::Show() {
  if (d_->widget) d_->widget->show();
}

void Popup::Close() {
  if (d_->widget) d_->widget->close();
}

void Popup::FreeWindowOnClose() {
  if (d_->widget) d_->widget->setAttribute(Qt::WA_DeleteOnClose);
}

bool Popup::IsOpen() const { return d_->widget && d_->widget->isVisible(); }

}  // namespace tablyx::platform
