#pragma once

// Private to platform/: an Image's pixels and the painter that draws its text.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <memory>

namespace tablyx {
struct FontSpec;
}

namespace tablyx::platform {

class ImagePrivate {
 public:
  ImagePrivate(int width, int height, bool withAlpha, double ratio);
  ~ImagePrivate();

  void Allocate(int width, int height);
  void Clear();
  // The painter for text and images, begun on first use and kept: beginning
  // one per call would cost more than the drawing of a short text.
  QPainter& Painter();
  void EndPainter();
  void ApplyClip();
  // The device pixels covering a logical rectangle.
  QRect DeviceRect(const QRect& logical) const;

  QImage image;
  int width = 0;
  int height = 0;
  bool withAlpha = false;
  double ratio = 1.0;
  QRect clip;  // logical; empty: no clip
  bool clipped = false;
  std::unique_ptr<QPainter> painter;
  const FontSpec* painterFont = nullptr;
  QRgb painterColour = 0;
};

}  // namespace tablyx::platform
