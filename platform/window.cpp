#include "platform/window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "platform/qt_conversions.h"
#include "platform/window_private.h"

namespace tablyx::platform {

void WindowWidget::ReportSize() {
  if (size() == reported_) return;
  reported_ = size();
  if (owner_.onResized) owner_.onResized(width(), height());
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ReportSize();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  if (owner_.onCloseRequested && !owner_.onCloseRequested()) {
    event->ignore();
    return;
  }
  event->accept();
}

const WindowWidget* ShortcutWindowOf(const QWidget* widget) {
  return widget ? dynamic_cast<const WindowWidget*>(widget->window()) : nullptr;
}

Window::Window(std::string_view title, int restoredWidth, int restoredHeight)
    : d_(std::make_unique<WindowPrivate>()) {
  d_->widget = new WindowWidget(*this);
  d_->widget->setWindowTitle(ToQString(title));
  d_->widget->resize(restoredWidth, restoredHeight);
  // Centred on the screen, for when it is restored from maximised.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    d_->widget->move(area.x() + (area.width() - restoredWidth) / 2,
                     area.y() + (area.height() - restoredHeight) / 2);
  }
}

Window::~Window() { delete d_->widget; }

void Window::SetTitle(std::string_view title) { d_->widget->setWindowTitle(ToQString(title)); }
std::string Window::Title() const { return ToUtf8(d_->widget->windowTitle()); }

void Window::SetBackground(Colour colour) {
  QPalette palette = d_->widget->palette();
  palette.setColor(QPalette::Window, ToQColor(colour));
  d_->widget->setPalette(palette);
  d_->widget->setAutoFillBackground(true);
}

void Window::ShowMaximized() {
  QWidget* widget = d_->widget;
  widget->showMaximized();
  widget->activateWindow();
  // On a bare X server no window manager maximises the window, and it would
  // stay at its restored size (the toolkit still calls it maximised); it then
  // takes the work area itself. A managed window has a frame by then and is
  // left to its manager.
  constexpr int kManagerGraceMs = 250;
  QTimer::singleShot(kManagerGraceMs, widget, [widget] {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    if (widget->isFullScreen() || widget->frameGeometry() != widget->geometry()) return;
    const QScreen* screen = widget->screen();
    if (screen && widget->geometry() != screen->availableGeometry()) widget->setGeometry(screen->availableGeometry());
  });
}

void Window::Show() {
  d_->widget->show();
  d_->widget->activateWindow();
}

void Window::Resize(int width, int height) {
  d_->widget->resize(std::max(0, width), std::max(0, height));
  // A hidden widget hears of its size only when shown; the layout must follow now.
  d_->widget->ReportSize();
}

int Window::ClientWidth() const { return d_->widget->width(); }
int Window::ClientHeight() const { return d_->widget->height(); }

void Window::Close() { d_->widget->close(); }

void Window::AddShortcut(std::string_view keys, int command) {
  const QKeySequence sequence(ToQString(keys));
  auto* shortcut = new QShortcut(sequence, d_->widget);
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setAutoRepeat(true);
  d_->widget->shortcuts.append(sequence);
  QObject::connect(shortcut, &QShortcut::activated, d_->widget, [this, command] {
    if (onShortcut) onShortcut(command);
  });
}

}  // namespace tablyx::platform
