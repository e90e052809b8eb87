#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include "io/image/image_decoder.h"

namespace tablyx {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

// Warnings about damaged data are not shown. The library fills a file that
// ends early with grey; such a file is refused as cut instead.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) OnError(info);
}

// Whether the file is long enough for the size its header claims: with
// Huffman coding every block of the first scan takes at least one bit, and
// there is at least one block per MCU. A forged or cut header is refused
// before the library and the pixels take memory for that size. Arithmetic
// coding can take less than a bit, so it is left to the size limit.
bool DataCanFill(const jpeg_decompress_struct& info, unsigned long size) {
  if (info.arith_code) return true;
  uint64_t mcuWidth = 8 * static_cast<uint64_t>(std::max(info.max_h_samp_factor, 1));
  uint64_t mcuHeight = 8 * static_cast<uint64_t>(std::max(info.max_v_samp_factor, 1));
  uint64_t mcus = (info.image_width + mcuWidth - 1) / mcuWidth * ((info.image_height + mcuHeight - 1) / mcuHeight);
  return mcus <= 8 * static_cast<uint64_t>(size);
}

// A progressive file can hold endless scans; a real image has a few dozen.
void OnProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > 1000) OnError(info);
}

// Only plain C objects live between setjmp and longjmp: the pixel vector
// belongs to the caller and is only resized here.
bool Decode(const unsigned char* data, unsigned long size, DecodedImage* out) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  progress.progress_monitor = OnProgress;
  info.progress = &progress;
  jpeg_mem_src(&info, data, size);
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      !ImageSizeAcceptable(info.image_width, info.image_height) || !DataCanFill(info, size)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Print workflows leave CMYK files; the library gives their inks, turned to light below.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  const bool inverted = info.saw_Adobe_marker;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;  // BGRA is 0xAARRGGBB on little-endian
  jpeg_start_decompress(&info);
  if (info.output_components != 4 || !ImageSizeAcceptable(info.output_width, info.output_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  out->width = static_cast<int>(info.output_width);
  out->height = static_cast<int>(info.output_height);
  out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0xFF000000u);
  while (info.output_scanline < info.output_height) {
    uint32_t* pixels = out->pixels.data() + static_cast<size_t>(info.output_scanline) * out->width;
    JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels);
    jpeg_read_scanlines(&info, &row, 1);
    if (!cmyk) continue;
    for (int x = 0; x < out->width; ++x) {
      const unsigned char* ink = reinterpret_cast<const unsigned char*>(pixels + x);
      unsigned c = ink[0], m = ink[1], y = ink[2], k = ink[3];
      if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
      pixels[x] = 0xFF000000u | (c * k / 255) << 16 | (m * k / 255) << 8 | (y * k / 255);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::optional<DecodedImage> DecodeJpeg(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  DecodedImage image;
  if (!Decode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()), &image))
    return std::nullopt;
  return image;
}

}  // namespace tablyx
