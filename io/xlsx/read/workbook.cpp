/*
 * Streaming handlers for the workbook part and for relationship parts, plus a helper that turns a
 * workbook relationship target into an entry name below "xl/". Both handlers count element depth,
 * raising it on each start and lowering it on each end, and act only at the depths they read.
 */
#include "io/xlsx/read/workbook.h"

#include "io/xlsx/read/file_texts.h"

namespace tablyx {

namespace {

// The depth of each element of workbook/sheets/sheet (workbookPr beside
// sheets) and of
// Relationships/Relationship.
enum WorkbookDepth : int { kWorkbookDepth = 1, kSheetsDepth, kSheetDepth };
enum RelationshipsDepth : int { kRelationshipsDepth = 1, kRelationshipDepth };

}  // namespace

void WorkbookPartReader::StartElement(std::string_view name, const XmlAttributes& attributes) {
  ++depth_;
  // workbookPr sits beside sheets under workbook, so it is read at the same depth.
  if (depth_ == kSheetsDepth && name == "workbookPr") {
    dates1904_ = IsTrue(attributes.Get("date1904"));
  } else if (depth_ == kSheetsDepth && name == "sheets" && !sheetsSeen_) {
    inSheets_ = sheetsSeen_ = true;
  } else if (depth_ == kSheetDepth && inSheets_) {
    sheets_.push_back({std::string(attributes.Get("name")), std::string(attributes.Get("id"))});
  }
}

void WorkbookPartReader::EndElement(std::string_view) {
  // Any element closing at this depth ends the sheets list.
  if (depth_ == kSheetsDepth) inSheets_ = false;
  --depth_;
}

void RelationshipsReader::StartElement(std::string_view, const XmlAttributes& attributes) {
  ++depth_;
  // Every element at depth 2 is taken as a relationship, whatever its name.
  if (depth_ == kRelationshipDepth)
    relationships_.push_back({std::string(attributes.Get("Id")), std::string(attributes.Get("Target")),
                              std::string(attributes.Get("Type"))});
}

std::string WorkbookTargetPath(std::string_view target) {
  // A target starting with '/' counts from the package root; targets without one are returned as
  // they are.
  if (target.starts_with("/")) {
    target.remove_prefix(1);
    if (!target.starts_with("xl/")) return "/" + std::string(target);  // outside xl/: matches no worksheet
    target.remove_prefix(3);
  }
  return std::string(target);
}

}  // namespace tablyx
