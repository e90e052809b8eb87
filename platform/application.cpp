/*
 * Wraps the Qt application object, together with the screen, pointer, web and clock queries the
 * rest of the program uses, behind plain types.
 */
#include "platform/application.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <chrono>

#include "platform/qt_conversions.h"

namespace tablyx::platform {

struct Application::State {
  State(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

Application::Application(int& argc, char** argv) : state_(std::make_unique<State>(argc, argv)) {
  // The program ends in the main window's close handler, with its own code.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

int Application::Run() { return QApplication::exec(); }

void Application::Quit(int exitCode) { QCoreApplication::exit(exitCode); }

void Application::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

double Application::DevicePixelRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // When no screen is reported, the ratio is 1, so surfaces are sized in plain pixels.
  return screen ? screen->devicePixelRatio() : 1.0;
}

Rect ScreenWorkArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // No screen gives an all-zero rectangle.
  if (!screen) return Rect{};
  const QRect area = screen->availableGeometry();
  return Rect{area.x(), area.y(), area.width(), area.height()};
}

void PointerPosition(int& x, int& y) {
  const QPoint position = QCursor::pos();
  x = position.x();
  y = position.y();
}

bool OpenWebAddress(std::string_view url) {
  return QDesktopServices::openUrl(QUrl(ToQString(url)));
}

double ClockSeconds() {
  using Clock = std::chrono::steady_clock;
  // Seconds on a monotonic clock: only the difference between two calls means anything, since the
  // epoch is unspecified and the clock never goes back.
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace tablyx::platform
