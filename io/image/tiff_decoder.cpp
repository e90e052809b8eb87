#include <tiffio.h>

#include <cstring>
#include <mutex>

#include "io/image/image_decoder.h"

namespace tablyx {

namespace {

struct MemoryFile {
  const char* data;
  toff_t size;
  toff_t position;
};

tsize_t Read(thandle_t handle, tdata_t buffer, tsize_t size) {
  auto* file = static_cast<MemoryFile*>(handle);
  if (size <= 0 || file->position >= file->size) return 0;
  toff_t n = std::min<toff_t>(static_cast<toff_t>(size), file->size - file->position);
  std::memcpy(buffer, file->data + file->position, n);
  file->position += n;
  return static_cast<tsize_t>(n);
}
tsize_t Write(thandle_t, tdata_t, tsize_t) { return 0; }
toff_t Seek(thandle_t handle, toff_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(handle);
  toff_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->size : 0;
  if (offset > ~toff_t{0} - base) return static_cast<toff_t>(-1);
  file->position = base + offset;
  return file->position;
}
int Close(thandle_t) { return 0; }
toff_t Size(thandle_t handle) { return static_cast<MemoryFile*>(handle)->size; }
int Map(thandle_t, tdata_t*, toff_t*) { return 0; }
void Unmap(thandle_t, tdata_t, toff_t) {}

// What one stored byte can become: deflate and LZW give at most a few
// thousand, fax coding of a blank row a few bits for thousands of pixels.
constexpr uint64_t kMaxExpansion = 1 << 15;

// Whether the strips or tiles the file holds can fill the size its header
// claims: each must lie within the file, and together they must expand to at
// least the image's bytes. A cut or forged file is refused before the pixels
// are allocated.
bool DataCanFill(TIFF* tiff, uint32_t height, toff_t fileSize) {
  bool tiled = TIFFIsTiled(tiff);
  uint32_t pieces = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
  uint64_t pieceSize = tiled ? TIFFTileSize64(tiff) : TIFFStripSize64(tiff);
  uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  uint64_t* offsets = nullptr;
  uint64_t* counts = nullptr;
  if (pieces == 0 || pieceSize == 0 ||
      !TIFFGetField(tiff, tiled ? TIFFTAG_TILEOFFSETS : TIFFTAG_STRIPOFFSETS, &offsets) ||
      !TIFFGetField(tiff, tiled ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets || !counts)
    return false;
  uint64_t stored = 0;
  for (uint32_t i = 0; i < pieces; ++i) {
    if (counts[i] == 0 || offsets[i] > fileSize || counts[i] > fileSize - offsets[i]) return false;
    stored += counts[i];
  }
  uint64_t planes = planar == PLANARCONFIG_SEPARATE ? samples : 1;
  uint64_t needed = tiled ? uint64_t{pieces} * pieceSize : TIFFScanlineSize64(tiff) * height * planes;
  return needed / kMaxExpansion <= stored;
}

}  // namespace

std::optional<DecodedImage> DecodeTiff(std::string_view bytes) {
  // libtiff would print every complaint about a damaged file.
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
  });
  MemoryFile file{bytes.data(), bytes.size(), 0};
  TIFF* tiff = TIFFClientOpen("image", "rm", &file, Read, Write, Seek, Close, Size, Map, Unmap);
  if (!tiff) return std::nullopt;
  uint32_t width = 0, height = 0;
  std::optional<DecodedImage> result;
  if (TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) && TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) &&
      ImageSizeAcceptable(width, height) && DataCanFill(tiff, height, file.size)) {
    std::vector<uint32_t> raster(static_cast<size_t>(width) * height);
    if (TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 0)) {
      DecodedImage image;
      image.width = static_cast<int>(width);
      image.height = static_cast<int>(height);
      // libtiff packs A, B, G, R from the high byte down.
      for (uint32_t& p : raster)
        p = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
      image.pixels = std::move(raster);
      result = std::move(image);
    }
  }
  TIFFClose(tiff);
  return result;
}

}  // namespace tablyx
