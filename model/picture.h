#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tablyx {

class Cell;
class Sheet;

// A corner of a picture: a cell and a pixel offset inside it.
struct PictureAnchor {
  Cell* cell = nullptr;
  int dx = 0;
  int dy = 0;
};

// An image placed over the cells, anchored at two cells.
class Picture {
 public:
  Picture() = default;
  ~Picture() = default;

  PictureAnchor& GetFromAnchor() { return from; }
  PictureAnchor& GetToAnchor() { return to; }

  PictureAnchor from;
  PictureAnchor to;
  int width = 0;
  int height = 0;
  // Decoded pixels (0xAARRGGBB, row by row), for drawing.
  int imageWidth = 0;
  int imageHeight = 0;
  std::vector<uint32_t> pixels;
  // The file's bytes exactly as read, written into saved workbooks.
  std::vector<unsigned char> data;
  std::string fileName;
};

}  // namespace tablyx
