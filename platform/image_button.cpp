/*
 * Builds an ImageButton as a toolkit button that paints itself: a light fill while pressed or
 * hovered, then the icon centred. The constructor places the widget, routes the toolkit's click
 * signal to onClick, takes the icon and shows the widget. SetIcon ends the Image's painter before
 * taking its pixels.
 */
#include "platform/image_button.h"

#include <QAbstractButton>
#include <QPainter>

#include "platform/control_private.h"
#include "platform/image_private.h"
#include "platform/qt_conversions.h"
#include "platform/window.h"
#include "platform/window_private.h"

namespace tablyx::platform {

namespace {

// Flat: only the icon, lit when the pointer is over it and sunk while pressed.
class IconButtonWidget : public QAbstractButton {
 public:
  explicit IconButtonWidget(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    // WA_Hover makes the widget repaint when the pointer enters or leaves, so the underMouse()
    // fill follows the pointer.
    setAttribute(Qt::WA_Hover);
  }
  QImage icon;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    if (isDown()) {
      painter.fillRect(rect(), QColor(0xcc, 0xe4, 0xf7));
    } else if (underMouse()) {
      painter.fillRect(rect(), QColor(0xe5, 0xf3, 0xff));
    }
    if (icon.isNull()) return;
    // The icon is measured in logical pixels, so a HiDPI icon is centred by the size it shows at:
    // a 16×16 icon in a 24×24 button starts at (4, 4).
    const QSize size = icon.deviceIndependentSize().toSize();
    painter.drawImage(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), icon);
  }
};

IconButtonWidget& WidgetOf(const Control& control) {
  return *static_cast<IconButtonWidget*>(control.Private().widget.data());
}

}  // namespace

ImageButton::ImageButton(Window& parent, int x, int y, int width, int height, const Image& icon)
    : Control(std::make_unique<ControlPrivate>(new IconButtonWidget(parent.Private().widget))) {
  d_->widget->setGeometry(x, y, width, height);
  QObject::connect(static_cast<QAbstractButton*>(d_->widget.data()), &QAbstractButton::clicked,
                   d_->widget, [this] {
                     if (onClick) onClick();
                   });
  SetIcon(icon);
  d_->widget->show();
}

ImageButton::~ImageButton() = default;

void ImageButton::SetIcon(const Image& icon) {
  if (!d_->widget) return;
  icon.Private().EndPainter();
  // The button keeps its own QImage of the pixels as they are now; later drawing on the Image does
  // not reach it.
  WidgetOf(*this).icon = icon.Private().image;
  d_->widget->update();
}

void ImageButton::SetToolTip(std::string_view text) {
  if (d_->widget) d_->widget->setToolTip(ToQString(text));
}

}  // namespace tablyx::platform
