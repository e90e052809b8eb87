#include "io/image/image_decoder.h"

#include <gtest/gtest.h>

#include "tests/io/image/test_images.h"

namespace tablyx {
namespace {

using testing::PatternPixel;

void ExpectPattern(const std::optional<DecodedImage>& image, int width, int height) {
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, width);
  ASSERT_EQ(image->height, height);
  ASSERT_EQ(image->pixels.size(), static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) ASSERT_EQ(image->pixels[y * width + x], PatternPixel(x, y)) << x << "," << y;
}

TEST(ImageDecoder, DecodesPngAndTiffPixelsExactly) {
  ExpectPattern(DecodeImage(testing::MakePng(7, 5)), 7, 5);
  ExpectPattern(DecodeImage(testing::MakeTiff(6, 4)), 6, 4);
}

TEST(ImageDecoder, DecodesJpegInGreyRgbAndCmyk) {
  struct Case {
    int components, level, expected;
  };
  // CMYK as written with the Adobe marker stores inverted inks: 200 in all four is light 200 * 200 / 255.
  for (Case c : {Case{1, 90, 90}, Case{3, 200, 200}, Case{4, 200, 156}}) {
    auto image = DecodeImage(testing::MakeJpeg(16, 8, c.level, c.components));
    ASSERT_TRUE(image.has_value()) << c.components;
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 8);
    for (uint32_t p : image->pixels) {
      ASSERT_EQ(p >> 24, 0xFFu);
      for (int shift : {0, 8, 16}) ASSERT_NEAR(static_cast<int>((p >> shift) & 0xFF), c.expected, 3) << c.components;
    }
  }
}

TEST(ImageDecoder, RefusesWhatIsNoReadableImage) {
  const std::string png = testing::MakePng(7, 5);
  const std::string jpeg = testing::MakeJpeg(16, 8, 100);
  const std::string tiff = testing::MakeTiff(6, 4);
  EXPECT_FALSE(DecodeImage(""));
  EXPECT_FALSE(DecodeImage("GIF89a not supported"));
  EXPECT_FALSE(DecodeImage("\x89PNG\r\n\x1a\n"));
  // Every cut of a valid file: no crash, and a PNG cut before its last chunk gives nothing
  // (without only the end marker, all pixels are there).
  for (size_t cut = 0; cut + 12 < png.size(); ++cut) EXPECT_FALSE(DecodeImage(png.substr(0, cut))) << cut;
  for (size_t cut = 0; cut < tiff.size(); cut += 3) DecodeImage(tiff.substr(0, cut));
  for (size_t cut = 0; cut < jpeg.size(); cut += 7) DecodeImage(jpeg.substr(0, cut));
  // Flipped bytes anywhere.
  for (size_t at = 0; at < jpeg.size(); at += 11) {
    std::string damaged = jpeg;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
    DecodeImage(damaged);
  }
}

TEST(ImageDecoder, RefusesAbsurdSizesBeforeDecoding) {
  // A PNG header claiming 100000 x 100000 pixels (the CRC is fixed up by libpng's own check otherwise).
  std::string png = testing::MakePng(1, 1);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
  };
  put32(16, 100000);
  put32(20, 100000);
  EXPECT_FALSE(DecodeImage(png));
  EXPECT_FALSE(ImageSizeAcceptable(40000, 10));
  EXPECT_FALSE(ImageSizeAcceptable(20000, 20000));
  EXPECT_TRUE(ImageSizeAcceptable(8000, 6000));
}

}  // namespace
}  // namespace tablyx
