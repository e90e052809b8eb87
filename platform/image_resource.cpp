#include <QFile>
#include <QImage>

#include "platform/image.h"
#include "platform/image_private.h"
#include "platform/qt_conversions.h"

// The icons are compiled into a static library, whose resource table the
// linker would drop unless something names it.
static void InitResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  (void)done;
}

namespace tablyx::platform {

Image Image::Resource(std::string_view name) {
  InitResources();
  QImage loaded(QStringLiteral(":/icons/") + ToQString(name));
  Image result(loaded.width(), loaded.height(), true);
  if (!loaded.isNull()) {
    result.d_->image = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return result;
}

}  // namespace tablyx::platform
