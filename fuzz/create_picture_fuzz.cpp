// Pictures placed on sheets scrolled anywhere, with odd cell sizes and cell
// areas, from decoded images of any size the decoders allow: creation, moves
// and resizes must neither crash nor hang, and must keep the picture sane.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/image/image_decoder.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/row.h"
#include "model/sheet.h"

namespace {

using tablyx::Picture;
using tablyx::PictureAnchor;

// A scroll position near the start, near the end of the sheet, or anywhere.
int32_t Position(FuzzedDataProvider& input, int32_t first) {
  switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: return first + input.ConsumeIntegralInRange<int32_t>(0, 50);
    case 1: return INT32_MAX - input.ConsumeIntegralInRange<int32_t>(0, 50);
    default: return input.ConsumeIntegralInRange<int32_t>(first, INT32_MAX);
  }
}

int32_t ColumnOf(const PictureAnchor& anchor) { return anchor.cell->GetColumn(); }
int32_t RowOf(const PictureAnchor& anchor) { return anchor.cell->GetRow(); }

void Check(const Picture& picture) {

  if (!picture.from.cell || !picture.to.cell) __builtin_trap();
  if (picture.width < 1 || picture.height < 1) __builtin_trap();
  // The far corner never lies before the near one.
  if (ColumnOf(picture.to) < ColumnOf(picture.from) || RowOf(picture.to) < RowOf(picture.from)) __builtin_trap();
  if (picture.from.dx < 0 || picture.from.dy < 0 || picture.to.dx < 0 || picture.to.dy < 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  tablyx::Sheet sheet;
  int32_t top = Position(input, 1);
  int32_t left = Position(input, 0);
  sheet.SetTopRow(top);
  sheet.SetLeftColumn(left);
  // Hidden, thin and very wide cells around the scroll position.
  for (int n = input.ConsumeIntegralInRange<int>(0, 16); n > 0; --n) {
    int size = input.ConsumeIntegralInRange<int>(0, 3) == 0 ? input.ConsumeIntegralInRange<int>(0, INT_MAX / 2)
                                                            : input.ConsumeIntegralInRange<int>(0, 40);
    int32_t offset = input.ConsumeIntegralInRange<int32_t>(0, 64);
    if (input.ConsumeBool()) {
      if (top <= INT32_MAX - offset) sheet.GetRow(top + offset).SetHeight(size);
    } else if (left <= INT32_MAX - offset) {
      sheet.GetColumn(left + offset).SetWidth(size);
    }
  }
  double areaWidth = input.ConsumeIntegralInRange<int>(-50, 1 << 16) + input.ConsumeProbability<double>();
  double areaHeight = input.ConsumeIntegralInRange<int>(-50, 1 << 16) + input.ConsumeProbability<double>();
  // Drags and resizes by the mouse: up to a few screens far.
  int moves[4];
  for (int& move : moves) move = input.ConsumeIntegralInRange<int>(-(1 << 20), 1 << 20);

  // A decoded image from the rest, or one of a size the decoders could give.
  std::string bytes = input.ConsumeRemainingBytesAsString();
  std::optional<tablyx::DecodedImage> image = tablyx::DecodeImage(bytes);
  if (!image) {
    FuzzedDataProvider sizes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    image.emplace();
    image->width = sizes.ConsumeIntegralInRange<int>(1, static_cast<int>(tablyx::kMaxImageSide));
    image->height = sizes.ConsumeIntegralInRange<int>(1, static_cast<int>(tablyx::kMaxImageSide));
    if (!tablyx::ImageSizeAcceptable(image->width, image->height)) return 0;
    // The pixels only matter for drawing; a few stand for all.
    image->pixels.assign(16, 0xff00ff00u);
  }
  int imageWidth = image->width, imageHeight = image->height;
  auto picture = Picture::Create(std::move(*image), {}, "p.png", sheet, areaWidth, areaHeight);
  if (!picture) __builtin_trap();
  Check(*picture);
  // Never enlarged, and placed where the sheet is scrolled to.
  if (picture->width > imageWidth || picture->height > imageHeight) __builtin_trap();
  if (ColumnOf(picture->from) != left || RowOf(picture->from) != top) __builtin_trap();

  picture->Move(moves[0], moves[1], sheet);
  Check(*picture);
  picture->Resize(moves[2], moves[3], sheet);
  Check(*picture);
  picture->Contains(left, top, moves[0], moves[1]);
  return 0;
}
