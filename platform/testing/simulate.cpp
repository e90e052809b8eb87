/*
 * Drives the real toolkit from tests. Each helper finds a target widget, builds or synthesises the
 * toolkit event and sends it, then runs pending events through Settle so handlers have run before
 * the test checks state. Key helpers aim at the application's focus widget, falling back to the
 * window. Mouse, wheel and drop helpers aim at a control's own widget, in coordinates local to it.
 */
#include "platform/testing/simulate.h"

#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include "platform/clipboard_private.h"
#include "platform/control.h"
#include "platform/control_private.h"
#include "platform/qt_conversions.h"
#include "platform/tool_window.h"
#include "platform/tool_window_private.h"
#include "platform/window.h"
#include "platform/window_private.h"

namespace tablyx::platform::simulate {

namespace {

// The application-wide focus widget, which need not lie inside window; only when nothing has the
// focus does the window's widget get the keys.
QWidget* Target(Window& window) {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus : window.Private().widget;
}

Qt::MouseButton ToQt(MouseButton button) {
  return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

// Runs the pending events once, so work a handler posted is done before the helper returns.
void Settle() { QCoreApplication::processEvents(); }

}  // namespace

bool ActivateWindow(Window& window) {
  QWidget* widget = window.Private().widget;
  if (!widget->isVisible()) widget->show();
  widget->activateWindow();
  QApplication::setActiveWindow(widget);
  // Waits up to 2000 ms for the window system to report the window active, and returns false when
  // it never does.
  return QTest::qWaitForWindowActive(widget, 2000);
}

void PressKeys(Window& window, std::string_view keys) {
  const QKeySequence sequence(ToQString(keys));
  if (sequence.isEmpty()) return;
  // Only the first chord counts: "Ctrl+K, Ctrl+C" sends Ctrl+K alone. A string the toolkit cannot
  // parse gives an empty sequence and sends nothing.
  const QKeyCombination combination = sequence[0];
  QTest::keyClick(Target(window), combination.key(), combination.keyboardModifiers());
  Settle();
}

void KeyDown(Window& window, std::string_view keys) {
  const QKeySequence sequence(ToQString(keys));
  if (sequence.isEmpty()) return;
  QTest::keyPress(Target(window), sequence[0].key(), sequence[0].keyboardModifiers());
  Settle();
}

void KeyUp(Window& window, std::string_view keys) {
  const QKeySequence sequence(ToQString(keys));
  if (sequence.isEmpty()) return;
  QTest::keyRelease(Target(window), sequence[0].key(), sequence[0].keyboardModifiers());
  Settle();
}

void FocusAsWindowReturns(Control& control) {
  QWidget* widget = control.Private().widget;
  // Clearing first makes setFocus a real change, so the control gets a fresh focus-in even when it
  // already had the focus.
  widget->clearFocus();
  widget->setFocus(Qt::ActiveWindowFocusReason);
  Settle();
}

void TypeText(Window& window, std::string_view utf8) {
  // One key event pair per character, carrying its text, as a keyboard layout
  // would deliver it; the toolkit's test keys know only ASCII.
  for (char32_t c : ToQString(utf8).toUcs4()) {
    const QString text = QString::fromUcs4(&c, 1);
    // Toolkit key codes for letters are the upper-case ASCII codes, so 'a' becomes 0x41, the A
    // key. A non-ASCII character goes as an unknown key whose text alone carries it.
    const int key = c < 0x80 ? int{QChar(c).toUpper().unicode()} : int{Qt::Key_unknown};
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(Target(window), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(Target(window), &release);
  }
  Settle();
}

void MousePress(Control& control, MouseButton button, int x, int y) {
  QTest::mousePress(control.Private().widget, ToQt(button), {}, QPoint(x, y));
  Settle();
}

void MouseMove(Control& control, int x, int y) {
  QWidget* widget = control.Private().widget;
  const QPointF local(x, y);
  // Uses the buttons the toolkit believes are held, so a move after MousePress arrives as a drag;
  // the move itself changes no button, hence NoButton.
  const Qt::MouseButtons held = QApplication::mouseButtons();
  QMouseEvent event(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
  Settle();
}

void MouseRelease(Control& control, MouseButton button, int x, int y) {
  QTest::mouseRelease(control.Private().widget, ToQt(button), {}, QPoint(x, y));
  Settle();
}

void DoubleClick(Control& control, int x, int y) {
  QTest::mouseDClick(control.Private().widget, Qt::LeftButton, {}, QPoint(x, y));
  Settle();
}

void Wheel(Control& control, int verticalSteps, int horizontalSteps) {
  QWidget* widget = control.Private().widget;
  const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
  // The toolkit counts a tilt to the left as positive.
  const QPoint angle(-horizontalSteps * 120, verticalSteps * 120);
  QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), angle, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
  Settle();
}

void DropFiles(Control& control, const std::vector<std::string>& paths) {
  QWidget* widget = control.Private().widget;
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& path : paths) urls.append(QUrl::fromLocalFile(ToQString(path)));
  data.setUrls(urls);
  const QPointF position(widget->width() / 2.0, widget->height() / 2.0);
  // Both events arrive at the centre, the enter first as in a real drag. They share data, which
  // outlives both sends.
  QDragEnterEvent enter(position.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  QDropEvent drop(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  Settle();
}

bool ClickButton(ToolWindow& tool, std::string_view label) {
  QWidget* widget = tool.Private().widget;
  if (!widget) return false;
  // The first button whose text matches label exactly is clicked; no match, or a tool window whose
  // widget is gone, gives false.
  for (QPushButton* button : widget->findChildren<QPushButton*>()) {
    if (button->text() != ToQString(label)) continue;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    return true;
  }
  return false;
}

// Sets the shared flag behind ClipboardRefusesWrites(); it holds until it is set back to false.
void RefuseClipboardWrites(bool refuse) { ClipboardRefusesWrites() = refuse; }

}  // namespace tablyx::platform::simulate
