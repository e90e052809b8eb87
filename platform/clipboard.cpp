#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

#include "platform/clipboard_private.h"
#include "platform/qt_conversions.h"

namespace tablyx::platform {

// Holds the connection to the toolkit's change signal; one notice per change
// of the content, whoever wrote it.
struct Clipboard::Listener {
  QObject context;
};

Clipboard::Clipboard() : listener_(new Listener) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QObject::connect(clipboard, &QClipboard::dataChanged, &listener_->context, [this] {
    if (onChanged) onChanged();
  });
}

Clipboard::~Clipboard() { delete listener_; }

std::string Clipboard::Text() const { return ToUtf8(QGuiApplication::clipboard()->text()); }

bool& ClipboardRefusesWrites() {
  static bool refuses = false;
  return refuses;
}

bool Clipboard::SetText(std::string_view utf8) {
  if (ClipboardRefusesWrites()) return false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString text = ToQString(utf8);
  clipboard->setText(text);
  return clipboard->text() == text;
}

}  // namespace tablyx::platform
