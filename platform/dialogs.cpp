/*
 * Implements the Dialogs interface with the toolkit's file, message and colour dialogs, and
 * chooses which Dialogs object GetDialogs hands out. Both file questions share AskForFile, which
 * turns each FileFilter into a name-filter text and reports the chosen filter by its position in
 * that list. YesNo and YesNoCancel share Ask, which relabels the buttons in German and maps the
 * clicked button to an Answer. An installed Dialogs wins over a fallback, and the toolkit's
 * dialogs answer only when neither is set.
 */
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <utility>

#include "platform/qt_conversions.h"
#include "platform/window.h"
#include "platform/window_private.h"

namespace tablyx::platform {

namespace {

// The toolkit shows the pattern itself, so a label that already names it
// ("Excel-Arbeitsmappe (*.xlsx)") is used as it stands.
QString FilterText(const FileFilter& filter) {
  QString label = ToQString(filter.label);
  const QString pattern = ToQString(filter.pattern);
  // A label without '(' gets the pattern appended: label "Text" with pattern "*.txt" gives "Text
  // (*.txt)".
  if (!label.contains(QLatin1Char('('))) label += QStringLiteral(" (") + pattern + QLatin1Char(')');
  return label;
}

std::optional<ChosenFile> AskForFile(bool save, Window& parent, const std::string& title,
                                     const std::string& initialName,
                                     const std::vector<FileFilter>& filters) {
  QStringList texts;
  for (const FileFilter& filter : filters) texts.append(FilterText(filter));
  QFileDialog dialog(parent.Private().widget, ToQString(title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a name that does not exist yet; opening accepts only an existing file.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The overwrite question is the program's own.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setNameFilters(texts);
  // An empty name leaves the dialog's own preselection in place.
  if (!initialName.empty()) dialog.selectFile(ToQString(initialName));
  // Cancelling, or accepting with no file selected, gives no result.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The chosen filter's text is looked up among the texts built above; if it is not found, indexOf
  // gives -1, which becomes 0, the first filter.
  const int index = static_cast<int>(texts.indexOf(dialog.selectedNameFilter()));
  return ChosenFile{ToUtf8(dialog.selectedFiles().first()), std::max(index, 0)};
}

Answer Ask(Window& parent, const std::string& title, const std::string& text,
           QMessageBox::StandardButtons buttons) {
  QMessageBox box(QMessageBox::Question, ToQString(title), ToQString(text), buttons,
                  parent.Private().widget);
  // The program speaks German whatever translations the toolkit has.
  const std::pair<QMessageBox::StandardButton, const char*> labels[] = {
      {QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}, {QMessageBox::Cancel, "Abbrechen"}};
  for (const auto& [button, label] : labels) {
    if (QAbstractButton* shown = box.button(button)) shown->setText(QString::fromUtf8(label));
  }
  // exec returns the clicked standard button; anything other than Yes or No counts as Cancel.
  const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
  if (chosen == QMessageBox::Yes) return Answer::Yes;
  if (chosen == QMessageBox::No) return Answer::No;
  return Answer::Cancel;
}

class ToolkitDialogs : public Dialogs {
 public:
  std::optional<ChosenFile> OpenFile(Window& parent, const std::string& title,
                                     const std::string& initialName,
                                     const std::vector<FileFilter>& filters) override {
    return AskForFile(false, parent, title, initialName, filters);
  }
  std::optional<ChosenFile> SaveFile(Window& parent, const std::string& title,
                                     const std::string& initialName,
                                     const std::vector<FileFilter>& filters) override {
    return AskForFile(true, parent, title, initialName, filters);
  }
  Answer YesNo(Window& parent, const std::string& title, const std::string& text) override {
    // Closing the box without an answer is a No: nothing gets overwritten.
    const Answer answer = Ask(parent, title, text, QMessageBox::Yes | QMessageBox::No);
    return answer == Answer::Yes ? Answer::Yes : Answer::No;
  }
  Answer YesNoCancel(Window& parent, const std::string& title, const std::string& text) override {
    return Ask(parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  }
  void Message(Window& parent, const std::string& title, const std::string& text) override {
    QMessageBox::information(parent.Private().widget, ToQString(title), ToQString(text));
  }
  std::optional<Colour> ChooseColour(Window& parent, Colour initial) override {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent.Private().widget);
    // An invalid colour means the dialog was cancelled, and then nothing is returned.
    if (!chosen.isValid()) return std::nullopt;
    return FromQRgb(chosen.rgb());
  }
};

// Neither pointer is owned here and nothing here deletes them; an object set must stay alive while
// GetDialogs can hand it out.
Dialogs* installed = nullptr;
Dialogs* fallback = nullptr;

}  // namespace

Dialogs& GetDialogs() {
  // The toolkit dialogs are built on the first call and live until the program ends.
  static ToolkitDialogs toolkit;
  if (installed) return *installed;
  return fallback ? *fallback : toolkit;
}

void SetDialogs(Dialogs* dialogs) { installed = dialogs; }

void SetFallbackDialogs(Dialogs* dialogs) { fallback = dialogs; }

}  // namespace tablyx::platform
