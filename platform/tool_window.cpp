/*
 * Builds a tool window from a ToolWidget, a toolkit tool window over the owner's widget, plus
 * child widgets that it owns and frees. ToolWindow reaches it through a guarded pointer and keeps
 * its text fields in a list of guarded pointers, where the list index is the field number. Each
 * method checks for a freed widget first. Closing runs onClosed from the widget's close event;
 * destruction detaches the widget, hides it and defers its deletion.
 */
#include "platform/tool_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

#include "platform/qt_conversions.h"
#include "platform/tool_window_private.h"
#include "platform/window.h"
#include "platform/window_private.h"

namespace tablyx::platform {

namespace {

class ToolWidget : public QWidget {
 public:
  ToolWidget(ToolWindow& owner, QWidget* parent) : QWidget(parent, Qt::Tool), owner_(&owner) {}
  // After Detach the close event calls nothing, since the ToolWindow it pointed to may be gone.
  void Detach() { owner_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    QWidget::closeEvent(event);
    // A copy: the handler may release the ToolWindow and with it onClosed.
    const std::function<void()> onClosed = owner_ ? owner_->onClosed : nullptr;
    if (onClosed) onClosed();
  }

 private:
  ToolWindow* owner_;
};

// A field whose Return and Tab stay in the tool window: the owner's window
// shortcuts would otherwise take them, as they are meant to in the owner.
class ToolField : public QLineEdit {
 public:
  ToolField(QWidget* parent, std::function<void()> onReturn) : QLineEdit(parent), onReturn_(std::move(onReturn)) {
    connect(this, &QLineEdit::returnPressed, this, [this] {
      if (onReturn_) onReturn_();
    });
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Accepting the override turns these keys into an ordinary key press for the field. Return
      // then reaches returnPressed and onReturn, and Tab moves the focus inside the tool window.
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        event->accept();
        return true;
      }
    }
    return QLineEdit::event(event);
  }

 private:
  std::function<void()> onReturn_;
};

}  // namespace

ToolWindow::ToolWindow(Window& owner, std::string_view title, int width, int height)
    : d_(std::make_unique<ToolWindowPrivate>()) {
  QWidget* parent = owner.Private().widget;
  d_->widget = new ToolWidget(*this, parent);
  d_->widget->setWindowTitle(ToQString(title));
  d_->widget->setFixedSize(width, height);
  // Over the middle of its owner, where the user is looking.
  const QPoint centre = parent->mapToGlobal(parent->rect().center());
  // For example, a 300 by 200 window over an owner centred at (800, 450) on screen goes to (650,
  // 350).
  d_->widget->move(centre.x() - width / 2, centre.y() - height / 2);
}

ToolWindow::~ToolWindow() {
  // Cleared before anything else, so no close from here on reaches the handler.
  onClosed = nullptr;
  // The widget may already be gone, for instance freed along with its owner window.
  if (!d_->widget) return;
  // Later, not now: the owner may be released from the widget's own close event.
  static_cast<ToolWidget*>(d_->widget.data())->Detach();
  d_->widget->hide();
  // Hiding sends no close event, so onClosed does not run for a ToolWindow being destroyed.
  d_->widget->deleteLater();
}

void ToolWindow::AddLabel(std::string_view text, int x, int y, int width, int height) {
  if (!d_->widget) return;
  auto* label = new QLabel(ToQString(text), d_->widget);
  label->setGeometry(x, y, width, height);
}

int ToolWindow::AddTextField(int x, int y, int width, int height, std::function<void()> onReturn) {
  if (!d_->widget) return -1;
  auto* field = new ToolField(d_->widget, std::move(onReturn));
  field->setGeometry(x, y, width, height);
  d_->fields.emplace_back(field);
  // Fields are numbered from 0 in the order they were added; -1 above means there is no widget.
  return static_cast<int>(d_->fields.size()) - 1;
}

std::string ToolWindow::FieldText(int field) const {
  // An unknown number, or a field already freed, gives empty text; FocusField and SetFieldText
  // ignore such numbers too.
  if (field < 0 || field >= static_cast<int>(d_->fields.size()) || !d_->fields[field]) return "";
  return ToUtf8(d_->fields[field]->text());
}

void ToolWindow::FocusField(int field) {
  if (field < 0 || field >= static_cast<int>(d_->fields.size()) || !d_->fields[field]) return;
  d_->fields[field]->setFocus(Qt::OtherFocusReason);
}

void ToolWindow::SetFieldText(int field, std::string_view text) {
  if (field < 0 || field >= static_cast<int>(d_->fields.size()) || !d_->fields[field]) return;
  d_->fields[field]->setText(ToQString(text));
}

void ToolWindow::AddButton(std::string_view text, int x, int y, int width, int height,
                           std::function<void()> onClick) {
  if (!d_->widget) return;
  auto* button = new QPushButton(ToQString(text), d_->widget);
  button->setGeometry(x, y, width, height);
  // onClick moves into the lambda, which lives as long as the button's connection.
  QObject::connect(button, &QPushButton::clicked, button, [onClick = std::move(onClick)] {
    if (onClick) onClick();
  });
}

void ToolWindow::AddHyperlink(std::string_view text, std::string_view url, int x, int y, int width,
                              int height) {
  if (!d_->widget) return;
  auto* link = new QLabel(d_->widget);
  link->setTextFormat(Qt::RichText);
  link->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                    .arg(ToQString(url).toHtmlEscaped(), ToQString(text).toHtmlEscaped()));
  // A click then opens the address with the desktop's own handler, with no code needed here.
  link->setOpenExternalLinks(true);
  link->setGeometry(x, y, width, height);
}

void ToolWindow::AddTabPanel(const std::vector<std::pair<std::string, std::string>>& pages, int x,
                             int y, int width, int height) {
  if (!d_->widget) return;
  auto* tabs = new QTabWidget(d_->widget);
  tabs->setGeometry(x, y, width, height);
  for (const auto& [title, text] : pages) {
    // Each page is made without a parent; addTab hands it to the tab widget, which frees it.
    auto* page = new QPlainTextEdit(ToQString(text));
    page->setReadOnly(true);
    tabs->addTab(page, ToQString(title));
  }
}

void ToolWindow::Show() {
  if (!d_->widget) return;
  // A minimised window is restored first; show alone would leave it minimised.
  if (d_->widget->isMinimized()) d_->widget->showNormal();
  d_->widget->show();
  d_->widget->raise();
  d_->widget->activateWindow();
}

void ToolWindow::Close() {
  if (d_->widget) d_->widget->close();
}

bool ToolWindow::IsOpen() const { return d_->widget && d_->widget->isVisible(); }

}  // namespace tablyx::platform
