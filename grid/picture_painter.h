#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/image.h"

namespace tablyx {

class GridGeometry;
class Picture;
class Sheet;

// Each picture's pixels turned into a drawable image once, not on every
// redraw of the picture layer.
class PictureImages {
 public:
  const platform::Image& For(const Picture& picture);
  // Forgets the images of pictures no longer on the sheet.
  void KeepOnly(const Sheet& sheet);

 private:
  struct Entry {
    const uint32_t* pixels;
    std::unique_ptr<platform::Image> image;
  };
  std::unordered_map<const Picture*, Entry> images_;
};

// The picture layer: transparent, with every picture of the sheet drawn in
// list order at its anchors, scaled to its size.
void PaintPictures(platform::Image& layer, const Sheet& sheet, const GridGeometry& geometry, PictureImages& images);

// The four handles of the selected picture, at the corners that are on screen.
void PaintHandles(platform::Image& canvas, const Picture& picture, const GridGeometry& geometry,
                  const platform::Image& handle);


}  // namespace tablyx
