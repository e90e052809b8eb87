#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/decoded_image.h"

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

  // A decoded image placed at the sheet's scroll position, shrunk to fit the
  // visible cell area (areaWidth x areaHeight pixels), never enlarged. bytes
  // are the image file as read and fileName names it in saved workbooks.
  static std::unique_ptr<Picture> Create(DecodedImage image, std::vector<unsigned char> bytes, std::string fileName,
                                         Sheet& sheet, double areaWidth, double areaHeight);

  // Whether a point, a cell position with offsets inside that cell, lies on the picture.
  bool Contains(int32_t column, int32_t row, int dx, int dy) const;
  PictureAnchor& GetFromAnchor() { return from; }
  PictureAnchor& GetToAnchor() { return to; }
  const PictureAnchor& GetFromAnchor() const { return from; }
  const PictureAnchor& GetToAnchor() const { return to; }
  // Moves the picture by a pixel delta; it stops at the left and top edges of the sheet.
  void Move(int ex, int ey, Sheet& sheet);
  // Grows or shrinks the picture; it never gets smaller than 1 x 1.
  void Resize(int ew, int eh, Sheet& sheet);
  // Moves an anchor by (deltaX, deltaY) pixels across cells; at the sheet's
  // left or top edge the delta is reduced to the part that was made.
  static void MoveAnchor(PictureAnchor& anchor, int& deltaX, int& deltaY, Sheet& sheet);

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
