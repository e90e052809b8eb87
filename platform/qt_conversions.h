#pragma once

// Private to platform/: the one place where the core's UTF-8 text, 0xBBGGRR
// colours and font records meet their Qt counterparts.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string>
#include <string_view>

#include "platform/colour.h"

namespace tablyx {
struct FontSpec;
}

namespace tablyx::platform {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// 0xBBGGRR to an opaque 0xAARRGGBB pixel.
inline QRgb ToQRgb(Colour colour) {
  return qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

inline QColor ToQColor(Colour colour) { return QColor(ToQRgb(colour)); }

inline Colour FromQRgb(QRgb rgb) {
  return static_cast<Colour>(qRed(rgb)) | static_cast<Colour>(qGreen(rgb)) << 8 |
         static_cast<Colour>(qBlue(rgb)) << 16;
}

// The toolkit font of a cached font record with its measures, made on first
// use and kept for the life of the process (it hangs off the record, which is
// never freed); measuring every text of a paint anew would cost a copy each.
struct LoadedFontData {
  explicit LoadedFontData(const QFont& f) : font(f), metrics(f) {}
  QFont font;
  QFontMetrics metrics;
};

const LoadedFontData& LoadedFontOf(const FontSpec* record);
inline const QFont& LoadedFont(const FontSpec* record) { return LoadedFontOf(record).font; }

}  // namespace tablyx::platform
