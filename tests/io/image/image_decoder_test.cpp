#include "io/image/image_decoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <string>

#include "tests/io/image/test_images.h"
#include "tests/io/temp_dir.h"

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

// The growth of the process's peak resident memory while f runs, in KiB: the
// peak is reset first, so earlier tests do not hide it.
int64_t PeakGrowthKiB(const std::function<void()>& f) {
  auto peak = []() -> int64_t {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    return int64_t{-1};
  };
  std::ofstream("/proc/self/clear_refs") << "5";
  int64_t before = peak();
  f();
  return peak() - before;
}

void Put32(std::string& bytes, size_t at, uint32_t value, bool bigEndian = true) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (bigEndian ? 24 - 8 * i : 8 * i));
}

// A PNG whose header claims width x height, with its CRC made right again.
std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string png = testing::MakePng(7, 5);
  Put32(png, 16, width);
  Put32(png, 20, height);
  Put32(png, 29, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17)));
  return png;
}

// A JPEG whose frame header claims width x height over the data of 16 x 8.
std::string JpegClaiming(uint16_t width, uint16_t height) {
  std::string jpeg = testing::MakeJpeg(16, 8, 100);
  size_t frame = jpeg.find("\xFF\xC0");
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width);
  return jpeg;
}

// A TIFF whose directory claims width x height in one strip of 8 bytes.
std::string TiffClaiming(uint32_t width, uint32_t height) {
  TempDir dir;
  std::string path = dir.File("claim.tif");
  TIFF* tiff = testing::OpenRgbTiff(path, width, height, height);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
  char data[8] = {};
  TIFFWriteRawStrip(tiff, 0, data, sizeof data);
  TIFFClose(tiff);
  return ReadBytes(path);
}

TEST(ImageDecoder, FindsMissingDataBeforeAllocatingForTheClaimedSize) {
  // 8000 x 7000 passes the size limit: 224 MB of pixels for a few hundred bytes.
  const struct {
    const char* name;
    std::string bytes;
  } forged[] = {
      {"png", PngClaiming(8000, 7000)},
      {"jpeg", JpegClaiming(8000, 7000)},
      {"tiff", TiffClaiming(8000, 7000)},
  };
  for (const auto& c : forged) {
    ASSERT_LT(c.bytes.size(), 2000u) << c.name;
    int64_t growth = PeakGrowthKiB([&] { EXPECT_FALSE(DecodeImage(c.bytes)) << c.name; });
    EXPECT_LT(growth, 16 * 1024) << c.name << " took " << growth << " KiB";
  }
  // The same checks pass files whose data is all there, also highly compressible ones.
  ExpectPattern(DecodeImage(PngClaiming(7, 5)), 7, 5);
  EXPECT_TRUE(DecodeImage(JpegClaiming(16, 8)));
  EXPECT_TRUE(DecodeImage(testing::MakeJpeg(2000, 1000, 128)));
  ExpectPattern(DecodeImage(testing::MakePng(1000, 600)), 1000, 600);
  ExpectPattern(DecodeImage(testing::MakeTiff(300, 200)), 300, 200);
}

}  // namespace
}  // namespace tablyx
