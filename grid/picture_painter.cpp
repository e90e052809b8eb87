/*
 * Draws the picture layer and the selection handles, keeping one decoded image per Picture address
 * in PictureImages. PaintPictures first drops cache entries for pictures gone from the sheet, then
 * draws every picture at its anchors, building an image only for a new entry or one whose pixel
 * buffer changed.
 */
#include "grid/picture_painter.h"

#include <unordered_set>

#include "grid/grid_geometry.h"
#include "io/image/image_decoder.h"
#include "model/picture.h"
#include "model/sheet.h"

namespace tablyx {
const platform::Image& PictureImages::For(const Picture& picture) {
  // operator[] inserts an empty entry for a picture seen the first time, so the check below builds
  // its image.
  Entry& entry = images_[&picture];
  // A new picture may reuse the address of a released one; its pixels differ.
  if (!entry.image || entry.pixels != picture.pixels.data()) {
    DecodedImage decoded{picture.imageWidth, picture.imageHeight, picture.pixels};
    entry.image = std::make_unique<platform::Image>(platform::Image::FromDecoded(decoded));
    entry.pixels = picture.pixels.data();
  }
  return *entry.image;
}

void PictureImages::KeepOnly(const Sheet& sheet) {
  std::unordered_set<const Picture*> present;
  for (const auto& picture : sheet.GetPictures()) present.insert(picture.get());
  std::erase_if(images_, [&](const auto& item) { return !present.contains(item.first); });
}

void PaintPictures(platform::Image& layer, const Sheet& sheet, const GridGeometry& geometry, PictureImages& images) {
  // Clip and old content are cleared first so nothing from the previous pass stays; pictures later
  // in the list end up on top.
  layer.ClearClip();
  layer.ClearTransparent();
  images.KeepOnly(sheet);
  for (const auto& picture : sheet.GetPictures()) {
    const int x = geometry.AnchorX(picture->from, sheet), y = geometry.AnchorY(picture->from, sheet);
    layer.DrawScaled(images.For(*picture), x, y, picture->width, picture->height);
  }
}

void PaintHandles(platform::Image& canvas, const Picture& picture, const GridGeometry& geometry,
                  const platform::Image& handle) {
  // The anchors are empty when a corner is off screen; of the four corner combinations only those
  // with both coordinates present get a handle, shifted 5 pixels up and left of the corner.
  const std::optional<int> xs[] = {geometry.CanvasAnchorX(picture.from), geometry.CanvasAnchorX(picture.to)};
  const std::optional<int> ys[] = {geometry.CanvasAnchorY(picture.from), geometry.CanvasAnchorY(picture.to)};
  canvas.ClearClip();
  for (const auto& y : ys)
    for (const auto& x : xs)
      if (x && y) canvas.DrawImage(handle, *x - 5, *y - 5);
}

}  // namespace tablyx
