#include "platform/font.h"

#include <QFontDatabase>
#include <algorithm>

#include "model/cell_style.h"
#include "platform/qt_conversions.h"

namespace tablyx::platform {

namespace {

// Font sizes are points at 96 dots per inch, rounded as the classic desktop
// does, so a 10-point font is 13 pixels high on every screen and in every test.
int PixelSize(int points) { return (points * 96 + 36) / 72; }

QFont MakeFont(const FontSpec& record) {
  QFont font(ToQString(record.face));
  font.setPixelSize(std::max(1, PixelSize(record.size)));
  font.setBold((record.flags & kBold) != 0);
  font.setItalic((record.flags & kItalic) != 0);
  font.setUnderline((record.flags & kUnderline) != 0);
  font.setStrikeOut((record.flags & kStrikeThrough) != 0);
  // Exact pixels: the grid's text must look the same on every machine and in tests.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

const LoadedFontData& LoadedFontOf(const FontSpec* record) {
  if (record == nullptr) record = DefaultFont();
  if (record->loaded == nullptr) record->loaded = new LoadedFontData(MakeFont(*record));
  return *static_cast<const LoadedFontData*>(record->loaded);
}

std::vector<std::string> InstalledFontFamilies() {
  QStringList names;
  for (QString family : QFontDatabase::families()) {
    family.remove(QLatin1Char('@'));
    if (!family.isEmpty() && !names.contains(family)) names.append(family);
  }
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  std::vector<std::string> result;
  result.reserve(names.size());
  for (const QString& name : names) result.push_back(ToUtf8(name));
  return result;
}

}  // namespace tablyx::platform
