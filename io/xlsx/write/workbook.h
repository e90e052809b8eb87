#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tablyx {

// "xl/workbook.xml", listing the sheets by the names written.
std::string WorkbookPart(const std::vector<std::string>& sheetNames);
// "xl/_rels/workbook.xml.rels": the sheets, the styles and the shared strings.
std::string WorkbookRelationshipsPart(int sheetCount);

// A sheet name as the file format allows it: "/ \\ ? * : [ ]" and an
// apostrophe at either end become "_", at most 31 characters, never empty.
std::string ValidSheetName(std::string_view name);
// The name written for the next sheet, made valid and made distinct from those before it
// (uses counts every name given or made so far): a repeated name gets " (c)"
// with the lowest count not yet taken. Names that differ only in case count
// as the same.
std::string UniqueSheetName(const std::string& base, std::unordered_map<std::string, int>& uses);
// The names written for the sheets, in order.
std::vector<std::string> UniqueSheetNames(const std::vector<std::string>& names);

}  // namespace tablyx
