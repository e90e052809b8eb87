/*
 * Backs TextField with a frameless line edit that MakeField creates, places, shows and wires to
 * the owner's callbacks. The accessors reach it through EditOf; once the widget is gone they do
 * nothing or return empty text. The line edit gives way to the main window's shortcuts and hands
 * Escape and focus loss to the owner.
 */
#include "platform/text_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <limits>

#include "platform/control_private.h"
#include "platform/popup.h"
#include "platform/popup_private.h"
#include "platform/qt_conversions.h"
#include "platform/window.h"
#include "platform/window_private.h"

namespace tablyx::platform {

namespace {

class LineEditWidget : public QLineEdit {
 public:
  LineEditWidget(TextField& owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {
    setFrame(false);
    // The toolkit's default limit would cut a long cell content short.
    setMaxLength(std::numeric_limits<int>::max());
  }

 protected:
  bool event(QEvent* event) override {
    // The window's shortcuts come first, as on the classic desktop: Delete
    // clears the selected cells and Ctrl+V pastes cells even while typing here.
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // This is null when the top-level widget is not a main window, as inside a Popup, and there
      // the field keeps every key.
      const WindowWidget* window = ShortcutWindowOf(this);
      if (window && window->IsShortcut(QKeySequence(key->keyCombination()))) {
        // Ignoring the override lets the toolkit fire the window's shortcut instead of giving the
        // key to the field; returning true stops the line edit from handling it.
        event->ignore();
        return true;
      }
    }
    return QLineEdit::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Escape is taken from the line edit only when onEscape is set; otherwise the line edit
    // handles it as usual.
    if (event->key() == Qt::Key_Escape && owner_.onEscape) {
      owner_.onEscape();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    if (owner_.onFocusLost) owner_.onFocusLost();
  }

 private:
  TextField& owner_;
};

QLineEdit& EditOf(const Control& control) {
  // Assumes the widget is the LineEditWidget made by MakeField; each caller first checks that it
  // still exists.
  return *static_cast<QLineEdit*>(control.Private().widget.data());
}

std::unique_ptr<ControlPrivate> MakeField(TextField& owner, QWidget* parent, int x, int y,
                                          int width, int height, const FontSpec* font) {
  auto* edit = new LineEditWidget(owner, parent);
  edit->setFont(LoadedFont(font));
  edit->setGeometry(x, y, width, height);
  // textEdited fires for user edits only, which is why SetText stays silent. Tying the connection
  // to edit ends it when the widget goes.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [&owner](const QString& text) {
    if (owner.onTextEdited) owner.onTextEdited(ToUtf8(text));
  });
  QObject::connect(edit, &QLineEdit::returnPressed, edit, [&owner] {
    if (owner.onReturn) owner.onReturn();
  });
  edit->show();
  return std::make_unique<ControlPrivate>(edit);
}

}  // namespace

TextField::TextField(Window& parent, int x, int y, int width, int height, const FontSpec* font)
    : Control(MakeField(*this, parent.Private().widget, x, y, width, height, font)) {}

TextField::TextField(Popup& parent, int x, int y, int width, int height, const FontSpec* font)
    : Control(MakeField(*this, parent.Private().widget, x, y, width, height, font)) {}

TextField::~TextField() = default;

std::string TextField::Text() const { return d_->widget ? ToUtf8(EditOf(*this).text()) : ""; }

void TextField::SetText(std::string_view utf8) {
  if (d_->widget) EditOf(*this).setText(ToQString(utf8));
}

void TextField::SelectAll() {
  if (d_->widget) EditOf(*this).selectAll();
}

void TextField::SetColours(Colour background, Colour text) {
  if (!d_->widget) return;
  QLineEdit& edit = EditOf(*this);
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Base, ToQColor(background));
  palette.setColor(QPalette::Text, ToQColor(text));
  edit.setPalette(palette);
}

}  // namespace tablyx::platform
