/*
 * Builds small in-memory PNG, JPEG and TIFF files for the decoder tests. PNG and TIFF carry the
 * pattern of PatternPixel, so decoded pixels can be compared exactly. JPEG holds one level in
 * every channel instead, because lossy compression would not keep a pattern. TIFF is written
 * through a file in a TempDir, since OpenRgbTiff writes to a path, and its bytes are read back
 * before the folder is removed.
 */
#pragma once

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/io/temp_dir.h"

namespace tablyx::testing {

// Pixel (x, y) of the test pattern, 0xAARRGGBB.
inline uint32_t PatternPixel(int x, int y) {
  // Red steps by 40 per column and green by 60 per row, each wrapping at 256, and blue is a fixed
  // 0x80; e.g. (7, 5) gives red 280 % 256 = 24 and green 300 % 256 = 44.
  return 0xFF000000u | (static_cast<uint32_t>(x * 40 % 256) << 16) | (static_cast<uint32_t>(y * 60 % 256) << 8) | 0x80;
}

inline std::string MakePng(int width, int height) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(PatternPixel(x, y));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  // On a little-endian machine a 0xAARRGGBB uint32_t lies in memory as B, G, R, A, which is this
  // format.
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  // The first call, with no buffer, only reports the size needed; the second writes into a buffer
  // of that size, and the resize trims it to what was written.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
  bytes.resize(size);
  return bytes;
}

// An image of one level in every channel, so lossy compression keeps it
// exactly enough; 1 component is grey, 3 RGB, 4 CMYK (as Adobe writes it).
inline std::string MakeJpeg(int width, int height, int level, int components = 3) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = components;
  // Any count other than 1 or 3 is taken as CMYK.
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  // Every row is the same, so one buffer serves all scanlines.
  std::vector<unsigned char> row(static_cast<size_t>(width) * components, static_cast<unsigned char>(level));
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied out before the buffer that jpeg_mem_dest allocated is freed by the
  // caller.
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return bytes;
}

// A TIFF file opened for writing 8-bit RGB pixels, rowsPerStrip rows a strip.
inline TIFF* OpenRgbTiff(const std::string& path, uint32_t width, uint32_t height, uint32_t rowsPerStrip) {
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
  return tiff;
}

inline std::string MakeTiff(int width, int height) {
  TempDir dir;
  std::string path = dir.File("image.tif");
  // One row per strip, so each scanline written is a whole strip.
  TIFF* tiff = OpenRgbTiff(path, width, height, 1);
  for (int y = 0; y < height; ++y) {
    std::vector<unsigned char> row;
    for (int x = 0; x < width; ++x) {
      uint32_t p = PatternPixel(x, y);
      // Only red, green and blue are written, matching the three samples per pixel; alpha is
      // dropped.
      row.insert(row.end(), {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                             static_cast<unsigned char>(p)});
    }
    TIFFWriteScanline(tiff, row.data(), y, 0);
  }
  TIFFClose(tiff);
  return ReadBytes(path);
}

}  // namespace tablyx::testing
