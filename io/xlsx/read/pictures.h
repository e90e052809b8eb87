#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "io/xlsx/read/drawings.h"
#include "io/xlsx/read/workbook.h"

namespace tablyx {

class Sheet;

// The parts behind a package's pictures, gathered in the first pass: the
// relationships of worksheets and drawings, the drawings' anchors and the
// image files, each by entry name.
struct PictureParts {
  std::unordered_map<std::string, std::vector<RelationshipsReader::Relationship>> relationships;
  std::unordered_map<std::string, std::vector<DrawingAnchor>> drawings;
  std::unordered_map<std::string, std::string> media;

  // Whether the first pass keeps an entry for pictures.
  static bool Wanted(std::string_view name);
};

// Places the pictures of the worksheet entry's drawings on the sheet. Images
// that cannot be decoded are left out, since they could not be shown.
void PlacePictures(Sheet& sheet, const std::string& sheetEntry, const PictureParts& parts);

}  // namespace tablyx
