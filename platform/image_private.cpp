/*
 * Keeps an Image's pixel buffer at the device pixel ratio, together with the one painter that
 * draws text and images onto it. Allocate and Clear end that painter before they touch the buffer.
 * Painter begins a fresh painter with anti-aliasing off, resets the remembered font and colour,
 * and reapplies the clip, which ApplyClip also passes to any running painter.
 */
#include "platform/image_private.h"

#include <algorithm>
#include <cmath>

namespace tablyx::platform {

ImagePrivate::ImagePrivate(int w, int h, bool alpha, double r)
    : withAlpha(alpha), ratio(r > 0 && std::isfinite(r) ? r : 1.0) {
  Allocate(w, h);
}

ImagePrivate::~ImagePrivate() { EndPainter(); }

void ImagePrivate::Allocate(int w, int h) {
  EndPainter();
  width = std::max(0, w);
  height = std::max(0, h);
  // The device size rounds up: 11 logical pixels at a ratio of 1.5 need ceil(16.5) = 17 device
  // pixels.
  const int deviceWidth = static_cast<int>(std::ceil(width * ratio));
  const int deviceHeight = static_cast<int>(std::ceil(height * ratio));
  image = QImage(deviceWidth, deviceHeight,
                 withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  // With the ratio set on the QImage, a painter on it takes logical coordinates.
  image.setDevicePixelRatio(ratio);
  Clear();
}

void ImagePrivate::Clear() {
  if (image.isNull()) return;
  EndPainter();
  image.fill(withAlpha ? Qt::transparent : Qt::white);
}

QPainter& ImagePrivate::Painter() {
  if (!painter) {
    painter = std::make_unique<QPainter>(&image);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painterFont = nullptr;
    // The pen is black, matching painterColour 0, so Text's comparison sees the pen actually set.
    painterColour = 0;
    painter->setPen(QColor(painterColour));
    ApplyClip();
  }
  return *painter;
}

void ImagePrivate::EndPainter() {
  if (painter) painter->end();
  painter.reset();
}

void ImagePrivate::ApplyClip() {
  if (!painter) return;
  if (clipped) {
    painter->setClipRect(clip);
  } else {
    painter->setClipping(false);
  }
}

QRect ImagePrivate::DeviceRect(const QRect& logical) const {
  // At a ratio of 1, logical and device pixels coincide.
  if (ratio == 1.0) return logical;
  // The edges are rounded rather than the size, so neighbouring rectangles meet without gaps: at
  // 1.5, (1, 0, 1, 1) covers device column 2 and (2, 0, 1, 1) covers columns 3 and 4.
  const int left = static_cast<int>(std::lround(logical.x() * ratio));
  const int top = static_cast<int>(std::lround(logical.y() * ratio));
  const int right = static_cast<int>(std::lround((logical.x() + logical.width()) * ratio));
  const int bottom = static_cast<int>(std::lround((logical.y() + logical.height()) * ratio));
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace tablyx::platform
