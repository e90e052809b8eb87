#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "io/xlsx/container/xml_stream.h"

namespace tablyx {

// The sheets listed in "xl/workbook.xml": name and relationship id, in order.
class WorkbookPartReader : public XmlHandler {
 public:
  struct SheetEntry {
    std::string name;
    std::string relationshipId;
  };
  void StartElement(std::string_view name, const XmlAttributes& attributes) override;
  void EndElement(std::string_view name) override;
  void Characters(std::string_view) override {}
  const std::vector<SheetEntry>& Sheets() const { return sheets_; }
  // Whether the workbook counts its dates from 1904 (workbookPr date1904).
  bool CountsDatesFrom1904() const { return dates1904_; }

 private:
  std::vector<SheetEntry> sheets_;
  bool dates1904_ = false;
  int depth_ = 0;
  bool inSheets_ = false;
  bool sheetsSeen_ = false;
};

// The relationships of "xl/_rels/workbook.xml.rels": id and target, in order.
class RelationshipsReader : public XmlHandler {
 public:
  struct Relationship {
    std::string id;
    std::string target;
    std::string type;
  };
  void StartElement(std::string_view name, const XmlAttributes& attributes) override;
  void EndElement(std::string_view) override { --depth_; }
  void Characters(std::string_view) override {}
  const std::vector<Relationship>& Relationships() const { return relationships_; }

 private:
  std::vector<Relationship> relationships_;
  int depth_ = 0;
};

// A relationship target of the workbook as a package entry name below "xl/":
// "worksheets/sheet1.xml" stays, "/xl/worksheets/sheet1.xml" loses "/xl/".
std::string WorkbookTargetPath(std::string_view target);

}  // namespace tablyx
