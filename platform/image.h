#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/colour.h"

namespace tablyx {
struct FontSpec;
struct DecodedImage;
}  // namespace tablyx

namespace tablyx::platform {

class ImagePrivate;

// An offscreen image. Every coordinate is in logical pixels; the pixels behind
// it are held at the device pixel ratio given at creation so that drawing stays
// sharp on HiDPI screens while positions stay exact logical pixels.
// Drawing is never anti-aliased and never reads or writes outside the image.
class Image {
 public:
  // withAlpha: a 32-bit image that starts fully transparent; else 24-bit, white.
  Image(int width, int height, bool withAlpha = false, double devicePixelRatio = 1.0);
  ~Image();
  Image(Image&&) noexcept;
  Image& operator=(Image&&) noexcept;

  // Icons and dropped pictures: a decoded image (0xAARRGGBB pixels).
  static Image FromDecoded(const DecodedImage& decoded);
  // A PNG compiled into the program (resources/), by file name, e.g. "bold.png".
  static Image Resource(std::string_view name);

  int Width() const;
  int Height() const;
  double DevicePixelRatio() const;
  // Keeps nothing of the old content; a 32-bit image becomes transparent, a 24-bit one white.
  void Resize(int width, int height);
  void ClearTransparent();

  void Box(int x, int y, int width, int height, Colour colour);
  // A one-pixel line from (x1, y1) to (x2, y2), both end points drawn.
  void Line(int x1, int y1, int x2, int y2, Colour colour);
  void Pixel(int x, int y, Colour colour);
  // Text with its top-left corner at (x, y), on a transparent background.
  void Text(int x, int y, std::string_view utf8, const FontSpec* font, Colour colour);
  static int TextWidth(std::string_view utf8, const FontSpec* font);
  static int TextHeight(std::string_view utf8, const FontSpec* font);
  void SetClip(int x, int y, int width, int height);
  void ClearClip();
  // Draws source with its top-left at (x, y), blended by the source's alpha.
  void DrawImage(const Image& source, int x, int y);
  void DrawScaled(const Image& source, int x, int y, int width, int height);

  // The colour at a logical pixel (0xBBGGRR) and its alpha, for tests and hit checks.
  Colour PixelAt(int x, int y) const;
  int AlphaAt(int x, int y) const;

  ImagePrivate& Private() const { return *d_; }

 private:
  explicit Image(std::unique_ptr<ImagePrivate> d);
  std::unique_ptr<ImagePrivate> d_;
};

}  // namespace tablyx::platform
