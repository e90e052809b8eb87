#pragma once

// Private to platform/: the top-level widget behind a Window.

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QWidget>

namespace tablyx::platform {

class Window;

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window& owner) : owner_(owner) {}
  // Keys the window claims before any control sees them, so that a text
  // field does not keep Delete or Ctrl+V for itself.
  bool IsShortcut(const QKeySequence& keys) const { return shortcuts.contains(keys); }
  void ReportSize();

  QList<QKeySequence> shortcuts;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Window& owner_;
  QSize reported_{-1, -1};
};

class WindowPrivate {
 public:
  WindowWidget* widget = nullptr;
};

// The window whose shortcuts apply to a widget, or none.
const WindowWidget* ShortcutWindowOf(const QWidget* widget);

}  // namespace tablyx::platform
