/*
 * Draws into an Image through its ImagePrivate. Boxes, lines and single pixels are written
 * straight into the pixel buffer, while text and other images go through the private's kept
 * painter. Every rectangle is first cut by Visible to the image and the active clip in logical
 * pixels, then widened to device pixels with DeviceRect. Reading a pixel, or drawing an image into
 * another, first ends that image's kept painter so that no painter is active on the buffer being
 * read.
 */
#include "platform/image.h"

#include <algorithm>
#include <cstdlib>

#include "io/image/image_decoder.h"
#include "model/cell_style.h"
#include "platform/image_private.h"
#include "platform/qt_conversions.h"

namespace tablyx::platform {

namespace {

// The part of (x, y, width, height) inside both the image and the clip, in
// 64 bits so that no sum of huge positions can overflow. Empty when nothing is left.
QRect Visible(const ImagePrivate& d, int64_t x, int64_t y, int64_t width, int64_t height) {
  // Example: x = -5 and width = 20 on a 10-wide image give left 0 and right min(15, 10) = 10, so
  // 10 columns remain.
  int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  int64_t right = std::min<int64_t>(x + width, d.width);
  int64_t bottom = std::min<int64_t>(y + height, d.height);
  if (d.clipped) {
    left = std::max<int64_t>(left, d.clip.x());
    top = std::max<int64_t>(top, d.clip.y());
    // The clip's right and bottom edges are also summed in 64 bits.
    right = std::min<int64_t>(right, int64_t{d.clip.x()} + d.clip.width());
    bottom = std::min<int64_t>(bottom, int64_t{d.clip.y()} + d.clip.height());
  }
  // A zero or negative size, or a rectangle wholly outside the image or clip, ends here.
  if (right <= left || bottom <= top) return QRect();
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top));
}

// Boxes and lines write the pixels themselves: exact, and much cheaper than a
// painter call per grid line.
void Fill(ImagePrivate& d, const QRect& logical, Colour colour) {
  if (logical.isEmpty() || d.image.isNull()) return;
  // At a ratio of 2 the logical rect (1, 1, 2, 2) covers device pixels (2, 2, 4, 4); the
  // intersection keeps rounding from reaching past the buffer.
  const QRect device = d.DeviceRect(logical).intersected(d.image.rect());
  const QRgb pixel = ToQRgb(colour);
  for (int y = device.top(); y <= device.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(d.image.scanLine(y));
    // QRect's right() and bottom() are inclusive, hence the <= and the +1.
    std::fill(line + device.left(), line + device.right() + 1, pixel);
  }
}

}  // namespace

Image::Image(int width, int height, bool withAlpha, double devicePixelRatio)
    : d_(std::make_unique<ImagePrivate>(width, height, withAlpha, devicePixelRatio)) {}
Image::Image(std::unique_ptr<ImagePrivate> d) : d_(std::move(d)) {}
Image::~Image() = default;
Image::Image(Image&&) noexcept = default;
Image& Image::operator=(Image&&) noexcept = default;

Image Image::FromDecoded(const DecodedImage& decoded) {
  // The pixel vector must hold at least width × height values; otherwise the result is an empty
  // 0×0 image.
  const bool valid = decoded.width > 0 && decoded.height > 0 &&
                     decoded.pixels.size() >= static_cast<size_t>(decoded.width) * decoded.height;
  Image result(valid ? decoded.width : 0, valid ? decoded.height : 0, true);
  if (!valid) return result;
  // The decoder's 0xAARRGGBB is the toolkit's own pixel layout.
  const QImage source(reinterpret_cast<const uchar*>(decoded.pixels.data()), decoded.width,
                      decoded.height, decoded.width * 4, QImage::Format_ARGB32);
  // convertToFormat makes a new image, so the result no longer points into decoded.pixels.
  result.d_->image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return result;
}

int Image::Width() const { return d_->width; }
int Image::Height() const { return d_->height; }
double Image::DevicePixelRatio() const { return d_->ratio; }

void Image::Resize(int width, int height) { d_->Allocate(width, height); }
void Image::ClearTransparent() { d_->Clear(); }

void Image::Box(int x, int y, int width, int height, Colour colour) {
  Fill(*d_, Visible(*d_, x, y, width, height), colour);
}

void Image::Pixel(int x, int y, Colour colour) { Box(x, y, 1, 1, colour); }

void Image::Line(int x1, int y1, int x2, int y2, Colour colour) {
  // A horizontal or vertical line is a single box: from (3, 5) to (0, 5) it fills x 0 to 3, which
  // is 4 pixels wide and 1 high.
  if (x1 == x2 || y1 == y2) {
    const int64_t left = std::min(x1, x2), top = std::min(y1, y2);
    const int64_t width = std::abs(int64_t{x2} - x1) + 1, height = std::abs(int64_t{y2} - y1) + 1;
    Fill(*d_, Visible(*d_, left, top, width, height), colour);
    return;
  }
  // Bresenham over logical pixels, both end points included.
  int64_t x = x1, y = y1;
  const int64_t dx = std::abs(int64_t{x2} - x1), dy = -std::abs(int64_t{y2} - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // Worked case: from (0, 0) to (2, 1), dx = 2, dy = -1 and error = 1. The first step moves both x
  // and y to (1, 1), the next moves only x to (2, 1), and that end point stops the loop.
  int64_t error = dx + dy;
  for (;;) {
    // Each point is clipped on its own, so a line running far outside still walks every point but
    // writes only those inside.
    Fill(*d_, Visible(*d_, x, y, 1, 1), colour);
    if (x == x2 && y == y2) break;
    const int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void Image::Text(int x, int y, std::string_view utf8, const FontSpec* font, Colour colour) {
  if (utf8.empty() || d_->image.isNull()) return;
  if (font == nullptr) font = DefaultFont();
  QPainter& painter = d_->Painter();
  const LoadedFontData& loaded = LoadedFontOf(font);
  // Font and pen are set only when they differ from what the kept painter last had; Painter()
  // resets both records whenever it begins a new painter.
  if (d_->painterFont != font) {
    painter.setFont(loaded.font);
    d_->painterFont = font;
  }
  const QRgb rgb = ToQRgb(colour);
  if (d_->painterColour != rgb) {
    painter.setPen(QColor(rgb));
    d_->painterColour = rgb;
  }
  // drawText places the baseline at y, so adding the ascent puts the text's top at the given y.
  painter.drawText(QPoint(x, y + loaded.metrics.ascent()), ToQString(utf8));
}

int Image::TextWidth(std::string_view utf8, const FontSpec* font) {
  if (utf8.empty()) return 0;
  return LoadedFontOf(font).metrics.horizontalAdvance(ToQString(utf8));
}

// The height depends only on the font, not on the text.
int Image::TextHeight(std::string_view /*utf8*/, const FontSpec* font) {
  return LoadedFontOf(font).metrics.height();
}

void Image::SetClip(int x, int y, int width, int height) {
  // Negative sizes count as zero, so right and bottom never fall left of or above the start.
  const int64_t right = std::max<int64_t>(int64_t{x} + std::max(width, 0), x);
  const int64_t bottom = std::max<int64_t>(int64_t{y} + std::max(height, 0), y);
  // Kept within the image so that later sums stay small.
  const int64_t left = std::clamp<int64_t>(x, 0, d_->width), top = std::clamp<int64_t>(y, 0, d_->height);
  // Example: SetClip(-10, 5, 30, 100) on a 15×50 image keeps (0, 5, 15, 45).
  const int64_t r = std::clamp<int64_t>(right, 0, d_->width), b = std::clamp<int64_t>(bottom, 0, d_->height);
  d_->clip = QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(r - left),
                   static_cast<int>(b - top));
  d_->clipped = true;
  // A running painter takes the new clip at once; a painter begun later takes it when Painter()
  // starts it.
  d_->ApplyClip();
}

void Image::ClearClip() {
  d_->clipped = false;
  d_->ApplyClip();
}

void Image::DrawImage(const Image& source, int x, int y) {
  DrawScaled(source, x, y, source.Width(), source.Height());
}

void Image::DrawScaled(const Image& source, int x, int y, int width, int height) {
  // Drawing an image onto itself, an empty size, or a null buffer on either side draws nothing.
  if (&source == this || width <= 0 || height <= 0 || source.d_->image.isNull() ||
      d_->image.isNull())
    return;
  if (Visible(*d_, x, y, width, height).isEmpty()) return;
  // The source's own painter is ended first, so its buffer is not held by an active painter while
  // it is read here.
  source.d_->EndPainter();
  QPainter& painter = d_->Painter();
  if (width == source.Width() && height == source.Height()) {
    painter.drawImage(QPoint(x, y), source.d_->image);  // the unscaled path is the fast one
  } else {
    // Smooth transforms are off in the painter, so scaling repeats pixels rather than blending
    // them.
    painter.drawImage(QRectF(x, y, width, height), source.d_->image);
  }
}

Colour Image::PixelAt(int x, int y) const {
  // Outside the image, or with no buffer, the answer is 0.
  if (x < 0 || y < 0 || x >= d_->width || y >= d_->height || d_->image.isNull()) return 0;
  const QRect device = d_->DeviceRect(QRect(x, y, 1, 1));
  d_->EndPainter();
  const QRgb pixel = d_->image.pixel(device.topLeft());
  // A 32-bit image stores premultiplied pixels, so the colour is unpremultiplied; a 24-bit pixel
  // is used as stored.
  return FromQRgb(d_->withAlpha ? qUnpremultiply(pixel) : pixel);
}

int Image::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= d_->width || y >= d_->height || d_->image.isNull()) return 0;
  const QRect device = d_->DeviceRect(QRect(x, y, 1, 1));
  d_->EndPainter();
  // A 24-bit image is always fully opaque.
  return d_->withAlpha ? qAlpha(d_->image.pixel(device.topLeft())) : 255;
}

}  // namespace tablyx::platform
