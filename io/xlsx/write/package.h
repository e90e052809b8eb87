#pragma once

#include <string>
#include <vector>

namespace tablyx {

// What the content types must declare beyond the fixed entries: the sheets
// that have a drawing and the extensions of the image files written.
struct PackageContents {
  int sheetCount = 1;
  std::vector<int> drawingSheets;             // sheet numbers from 1, ascending
  std::vector<std::string> imageExtensions;   // in order of first use
};

// The parts that frame a workbook package.
std::string AppPropertiesPart();
std::string PackageRelationshipsPart();
std::string ContentTypesPart(const PackageContents& contents);

}  // namespace tablyx
