#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace tablyx {

// What the content types must declare beyond the fixed entries: the sheets
// that have a drawing and the extensions of the image files written.
struct PackageContents {
  int sheetCount = 1;
  std::vector<int> drawingSheets;             // sheet numbers from 1, ascending
  std::vector<std::string> imageExtensions;   // in order of first use
};

// The five parts that frame a workbook package.
std::string AppPropertiesPart();
std::string PackageRelationshipsPart();
std::string ContentTypesPart(const PackageContents& contents);
std::string WorkbookRelationshipsPart(int sheetCount);
std::string WorkbookPart(const std::vector<std::string>& sheetNames);

// The name written for the next sheet, made distinct from those before it
// (uses counts every name given or made so far): a repeated name gets " (c)"
// with the lowest count not yet taken. Names that differ only in case count
// as the same.
std::string UniqueSheetName(const std::string& base, std::unordered_map<std::string, int>& uses);
// The names written for the sheets, in order.
std::vector<std::string> UniqueSheetNames(const std::vector<std::string>& names);

}  // namespace tablyx
