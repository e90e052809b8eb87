/*
 * Checks how Image draws boxes, lines, single pixels, text and other images, and how clipping,
 * scaling, device pixel ratio, resizing and empty or out-of-range input behave. Most tests draw
 * into a small white image and compare the result of Picture, one text row per pixel row, with the
 * expected shape. Where the shape would be long to write, they count matching pixels instead.
 * Images built from decoded pixels, and icons compiled into the program, supply the sources for
 * DrawImage and DrawScaled.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include <climits>

#include "io/image/image_decoder.h"
#include "model/cell_style.h"

namespace tablyx::platform {
namespace {

// Colour keeps red in the low byte and blue in the high byte, as the blend test reads them.
constexpr Colour kWhite = 0xffffff;
constexpr Colour kRed = 0x0000ff;
constexpr Colour kBlue = 0xff0000;

// The pixels of a small image as text, '#' for colour and '.' for white, so
// that a failing case shows the whole picture.
std::string Picture(const Image& image, Colour colour) {
  std::string text;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) text += image.PixelAt(x, y) == colour ? '#' : '.';
    text += '\n';
  }
  return text;
}

// A new image is opaque white unless its third argument asks for a transparent one. Drawing into a
// transparent image makes the drawn pixels opaque.
TEST(ImageTest, NewImagesAreWhiteOrTransparent) {
  Image opaque(3, 2);
  EXPECT_EQ(opaque.PixelAt(2, 1), kWhite);
  EXPECT_EQ(opaque.AlphaAt(2, 1), 255);
  Image clear(3, 2, true);
  EXPECT_EQ(clear.AlphaAt(0, 0), 0);
  clear.Box(0, 0, 1, 1, kRed);
  EXPECT_EQ(clear.AlphaAt(0, 0), 255);
  EXPECT_EQ(clear.PixelAt(0, 0), kRed);
}

TEST(ImageTest, BoxCoversExactlyItsPixels) {
  Image image(8, 6);
  // Box takes x, y, width and height, so 2,1,4,3 fills columns 2 to 5 and rows 1 to 3.
  image.Box(2, 1, 4, 3, kRed);
  EXPECT_EQ(Picture(image, kRed),
            "........\n"
            "..####..\n"
            "..####..\n"
            "..####..\n"
            "........\n"
            "........\n");
}

TEST(ImageTest, BoxesOutsideTheImageAreCutOrIgnored) {
  struct Case {
    int x, y, width, height;
    int expectedRed;
  };
  // Boxes are cut to the image. At -3,-3 with size 5, a box reaches only columns and rows 0 and 1,
  // so 2 by 2 = 4 pixels. Empty or negative sizes draw nothing, and sizes near INT_MAX must not
  // overflow when the far edge is computed. The last case covers all 8 by 6 = 48 pixels.
  const Case cases[] = {
      {-3, -3, 5, 5, 4},            // top-left corner only
      {6, 4, 10, 10, 4},            // bottom-right corner only
      {2, 2, 0, 3, 0},              // zero width
      {2, 2, -4, 3, 0},             // negative width
      {INT_MAX - 1, 0, 10, 10, 0},  // far right, the sum would overflow
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0},
      {-100, -100, INT_MAX, INT_MAX, 48},
  };
  for (const Case& c : cases) {
    Image image(8, 6);
    image.Box(c.x, c.y, c.width, c.height, kRed);
    int red = 0;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) red += image.PixelAt(x, y) == kRed;
    EXPECT_EQ(red, c.expectedRed) << c.x << "," << c.y << " " << c.width << "x" << c.height;
  }
}

TEST(ImageTest, LinesDrawBothEndPoints) {
  struct Case {
    int x1, y1, x2, y2;
    const char* picture;
  };
  // Both end points are drawn whatever the direction, and a zero-length line is a single pixel. A
  // line running past the edges keeps only the pixels inside.
  const Case cases[] = {
      {1, 1, 4, 1, ".....\n.####\n.....\n.....\n"},
      {4, 1, 1, 1, ".....\n.####\n.....\n.....\n"},
      {2, 0, 2, 3, "..#..\n..#..\n..#..\n..#..\n"},
      {0, 0, 3, 3, "#....\n.#...\n..#..\n...#.\n"},
      {3, 3, 0, 0, "#....\n.#...\n..#..\n...#.\n"},
      {0, 3, 4, 3, ".....\n.....\n.....\n#####\n"},
      {-5, 2, 100, 2, ".....\n.....\n#####\n.....\n"},
      {3, 2, 3, 2, ".....\n.....\n...#.\n.....\n"},
  };
  for (const Case& c : cases) {
    Image image(5, 4);
    image.Line(c.x1, c.y1, c.x2, c.y2, kRed);
    EXPECT_EQ(Picture(image, kRed), c.picture)
        << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST(ImageTest, SteepLineHasOnePixelPerRow) {
  Image image(10, 20);
  // From 1,0 to 8,19 the line moves 7 columns over 19 rows, so stepping by row must place exactly
  // one pixel in each of the 20 rows.
  image.Line(1, 0, 8, 19, kRed);
  for (int y = 0; y < 20; ++y) {
    int inRow = 0;
    for (int x = 0; x < 10; ++x) inRow += image.PixelAt(x, y) == kRed;
    EXPECT_EQ(inRow, 1) << "row " << y;
  }
  EXPECT_EQ(image.PixelAt(1, 0), kRed);
  EXPECT_EQ(image.PixelAt(8, 19), kRed);
}

TEST(ImageTest, ClipLimitsEveryKindOfDrawing) {
  Image image(6, 4);
  // The clip 1,1,3,2 admits columns 1 to 3 and rows 1 and 2. The full box is cut to it, and the
  // line on row 3 lies wholly outside, so it leaves no pixel.
  image.SetClip(1, 1, 3, 2);
  image.Box(0, 0, 6, 4, kRed);
  image.Line(0, 3, 5, 3, kBlue);
  EXPECT_EQ(Picture(image, kRed),
            "......\n"
            ".###..\n"
            ".###..\n"
            "......\n");
  EXPECT_EQ(image.PixelAt(0, 3), kWhite);

  // After ClearClip the whole image can be drawn on again.
  image.ClearClip();
  image.Pixel(5, 3, kBlue);
  EXPECT_EQ(image.PixelAt(5, 3), kBlue);

  Image text(40, 20);
  // An empty clip stops text as well.
  text.SetClip(0, 0, 0, 0);
  text.Text(0, 0, "WWW", DefaultFont(), 0);
  EXPECT_EQ(Picture(text, 0).find('#'), std::string::npos);
}

TEST(ImageTest, DrawImageBlendsBySourceAlpha) {
  // Decoded pixels carry alpha in the top byte: opaque, 0x80 (128 of 255) and zero.
  DecodedImage decoded{3, 1, {0xff00ff00, 0x80ff0000, 0x00000000}};  // green, half red, clear
  const Image source = Image::FromDecoded(decoded);
  Image target(5, 1);
  target.Box(0, 0, 5, 1, kBlue);
  target.DrawImage(source, 1, 0);
  EXPECT_EQ(target.PixelAt(0, 0), kBlue);
  // An opaque source pixel replaces the target pixel.
  EXPECT_EQ(target.PixelAt(1, 0), 0x00ff00u);
  const Colour blended = target.PixelAt(2, 0);
  // Half alpha mixes about 128 of 255 parts. Red rises from 0 to about 128 and blue falls from 255
  // to about 127, and the tolerance of 2 allows for rounding.
  EXPECT_NEAR(static_cast<int>(blended & 0xff), 128, 2);          // red from the source
  EXPECT_NEAR(static_cast<int>(blended >> 16 & 0xff), 127, 2);    // blue kept from below
  EXPECT_EQ(target.PixelAt(3, 0), kBlue);                         // transparent source pixel
}

TEST(ImageTest, DrawScaledRepeatsPixelsWithoutSmoothing) {
  // Decoded pixels store red above green, while Colour stores red in the low byte, which is why
  // these pixels match kRed and kBlue below.
  DecodedImage decoded{2, 2, {0xffff0000, 0xff0000ff, 0xff0000ff, 0xffff0000}};
  const Image source = Image::FromDecoded(decoded);
  Image target(6, 4);
  // Scaling the 2 by 2 source to 4 by 4 at x 1 repeats each pixel as a 2 by 2 block, with no mixed
  // colours between blocks.
  target.DrawScaled(source, 1, 0, 4, 4);
  EXPECT_EQ(Picture(target, kRed),
            ".##...\n"
            ".##...\n"
            "...##.\n"
            "...##.\n");
  EXPECT_EQ(Picture(target, kBlue),
            "...##.\n"
            "...##.\n"
            ".##...\n"
            ".##...\n");
  // A zero width, and a position and size at INT_MAX, must draw nothing and must not overflow.
  target.DrawScaled(source, 0, 0, 0, 5);  // nothing, no failure
  target.DrawScaled(source, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
}

TEST(ImageTest, TextIsDrawnInOneColourInsideItsMeasuredBox) {
  const FontSpec* font = GetFont("Arial", 10, 0);
  // Loose bounds on the measured size of "1,5" at size 10. Measuring empty text gives 0.
  const int width = Image::TextWidth("1,5", font);
  const int height = Image::TextHeight("1,5", font);
  EXPECT_GT(width, 10);
  EXPECT_LT(width, 25);
  EXPECT_GE(height, 14);
  EXPECT_LE(height, 17);
  EXPECT_EQ(Image::TextWidth("", font), 0);

  Image image(40, 30);
  image.Text(5, 4, "1,5", font, 0);
  int dark = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const Colour pixel = image.PixelAt(x, y);
      // No smoothing: every pixel is the text colour or the background.
      ASSERT_TRUE(pixel == 0 || pixel == kWhite) << x << "," << y << " " << std::hex << pixel;
      // Every text pixel must lie inside the box that starts at 5,4 and has the measured width and
      // height.
      if (pixel != 0) continue;
      ++dark;
      EXPECT_GE(x, 5);
      EXPECT_LT(x, 5 + width);
      EXPECT_GE(y, 4);
      EXPECT_LT(y, 4 + height);
    }
  }
  // More than 10 dark pixels show that text was really drawn.
  EXPECT_GT(dark, 10);
}

TEST(ImageTest, BoldTextIsWiderAndTextKeepsTransparentBackground) {
  EXPECT_GT(Image::TextWidth("Tabelle", GetFont("Arial", 10, kBold)),
            Image::TextWidth("Tabelle", GetFont("Arial", 10, 0)));
  EXPECT_GT(Image::TextWidth("Tabelle", GetFont("Arial", 12, 0)),
            Image::TextWidth("Tabelle", GetFont("Arial", 10, 0)));
  // On a transparent 30 by 20 layer of 600 pixels, text makes its own pixels opaque and leaves the
  // rest, more than 500, transparent.
  Image layer(30, 20, true);
  layer.Text(0, 0, "H", DefaultFont(), kRed);
  int opaque = 0, clear = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) (layer.AlphaAt(x, y) == 255 ? opaque : clear)++;
  EXPECT_GT(opaque, 5);
  EXPECT_GT(clear, 500);
}

TEST(ImageTest, HighRatioKeepsLogicalPositions) {
  // At ratio 2 the image keeps its logical size of 4 by 3, and all drawing and reading use logical
  // coordinates.
  Image image(4, 3, false, 2.0);
  EXPECT_EQ(image.Width(), 4);
  EXPECT_EQ(image.DevicePixelRatio(), 2.0);
  image.Box(1, 1, 2, 1, kRed);
  image.Line(0, 2, 3, 2, kBlue);
  EXPECT_EQ(Picture(image, kRed),
            "....\n"
            ".##.\n"
            "....\n");
  EXPECT_EQ(image.PixelAt(3, 2), kBlue);
}

TEST(ImageTest, ResizeStartsOverAndZeroSizeIsHarmless) {
  Image image(4, 4);
  image.Box(0, 0, 4, 4, kRed);
  // Resize drops the old contents: the new pixels are white, not the red drawn before.
  image.Resize(6, 2);
  EXPECT_EQ(image.Width(), 6);
  EXPECT_EQ(image.Height(), 2);
  EXPECT_EQ(image.PixelAt(5, 1), kWhite);
  // At zero size every drawing call does nothing, and reading a pixel gives 0. A zero-size image
  // can also serve as a source, and negative sizes become 0.
  image.Resize(0, 0);
  image.Box(0, 0, 5, 5, kRed);
  image.Line(0, 0, 5, 5, kRed);
  image.Text(0, 0, "x", DefaultFont(), kRed);
  image.DrawImage(Image(3, 3), 0, 0);
  EXPECT_EQ(image.PixelAt(0, 0), 0u);
  Image(5, 5).DrawImage(image, 0, 0);
  image.Resize(-3, 7);
  EXPECT_EQ(image.Width(), 0);
}

TEST(ImageTest, IconsAreCompiledIn) {
  // Icons are looked up by file name. The bold icon is 16 by 16 with a transparent corner, and an
  // unknown name gives an empty image rather than a failure.
  const Image bold = Image::Resource("bold.png");
  EXPECT_EQ(bold.Width(), 16);
  EXPECT_EQ(bold.Height(), 16);
  EXPECT_EQ(bold.AlphaAt(0, 0), 0);
  EXPECT_EQ(bold.AlphaAt(5, 5), 255);
  EXPECT_EQ(Image::Resource("fx.png").Width(), 40);
  EXPECT_EQ(Image::Resource("no-such-icon.png").Width(), 0);
}

TEST(ImageTest, DecodedImagesWithoutPixelsBecomeEmpty) {
  // An empty pixel list or a negative width yields an empty image.
  EXPECT_EQ(Image::FromDecoded(DecodedImage{4, 4, {}}).Width(), 0);
  EXPECT_EQ(Image::FromDecoded(DecodedImage{-1, 4, {1, 2}}).Width(), 0);
}

}  // namespace
}  // namespace tablyx::platform
