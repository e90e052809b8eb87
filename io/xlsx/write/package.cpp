#include "io/xlsx/write/package.h"

#include "formula/upper_case.h"
#include "io/xlsx/container/xml_writer.h"
#include "io/xlsx/write/drawing.h"

namespace tablyx {

namespace {

constexpr std::string_view kRelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kRelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

void Relationship(XmlWriter& xml, const std::string& id, std::string_view type, const std::string& target) {
  xml.Start("Relationship").Attr("Id", id).Attr("Type", std::string(kRelationshipTypes).append(type)).Attr(
      "Target", target).End();
}

}  // namespace

std::string AppPropertiesPart() {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("Properties")
      .Attr("xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties")
      .Attr("xmlns:vt", "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes");
  xml.Leaf("Application", "Tablyx 0.16");
  xml.Finish();
  return out;
}

std::string PackageRelationshipsPart() {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("Relationships").Attr("xmlns", kRelationshipsNamespace);
  Relationship(xml, "rId1", "officeDocument", "xl/workbook.xml");
  Relationship(xml, "rId2", "extended-properties", "docProps/app.xml");
  xml.Finish();
  return out;
}

std::string ContentTypesPart(const PackageContents& contents) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("Types").Attr("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
  std::vector<std::string> declared = {"png", "jpeg", "jpg"};
  auto defaultType = [&](std::string_view type, std::string_view extension) {
    xml.Start("Default").Attr("ContentType", type).Attr("Extension", extension).End();
  };
  defaultType("image/png", "png");
  defaultType("image/jpeg", "jpeg");
  defaultType("image/jpeg", "jpg");
  defaultType("application/vnd.openxmlformats-package.relationships+xml", "rels");
  // Other image files written need a type too, or other programs refuse the package.
  for (const std::string& extension : contents.imageExtensions) {
    bool known = false;
    for (const std::string& seen : declared) known = known || SameExtension(seen, extension);
    if (known) continue;
    declared.push_back(extension);
    defaultType(ImageContentType(extension), extension);
  }
  auto overrideType = [&](std::string_view type, const std::string& part) {
    xml.Start("Override").Attr("ContentType", type).Attr("PartName", part).End();
  };
  overrideType("application/vnd.openxmlformats-officedocument.extended-properties+xml", "/docProps/app.xml");
  overrideType("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml", "/xl/workbook.xml");
  overrideType("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml", "/xl/styles.xml");
  for (int i = 1; i <= contents.sheetCount; ++i)
    overrideType("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml",
                 "/xl/worksheets/sheet" + std::to_string(i) + ".xml");
  for (int i : contents.drawingSheets)
    overrideType("application/vnd.openxmlformats-officedocument.drawing+xml",
                 "/xl/drawings/drawing" + std::to_string(i) + ".xml");
  overrideType("application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml",
               "/xl/sharedStrings.xml");
  xml.Finish();
  return out;
}

std::string WorkbookRelationshipsPart(int sheetCount) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("Relationships").Attr("xmlns", kRelationshipsNamespace);
  Relationship(xml, "rId" + std::to_string(sheetCount + 1), "styles", "styles.xml");
  Relationship(xml, "rId" + std::to_string(sheetCount + 2), "sharedStrings", "sharedStrings.xml");
  for (int i = 1; i <= sheetCount; ++i)
    Relationship(xml, "rId" + std::to_string(i), "worksheet", "worksheets/sheet" + std::to_string(i) + ".xml");
  xml.Finish();
  return out;
}

std::string WorkbookPart(const std::vector<std::string>& sheetNames) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("workbook")
      .Attr("xmlns", "http://schemas.openxmlformats.org/spreadsheetml/2006/main")
      .Attr("xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
  xml.Start("workbookPr").End();
  xml.Start("sheets");
  int i = 1;
  for (const std::string& name : sheetNames) {
    xml.Start("sheet").Attr("name", name).Attr("sheetId", i).Attr("r:id", "rId" + std::to_string(i)).End();
    ++i;
  }
  xml.End();
  xml.Start("definedNames").End();
  xml.Start("calcPr").End();
  xml.Finish();
  return out;
}

std::string UniqueSheetName(const std::string& base, std::unordered_map<std::string, int>& uses) {
  // Other spreadsheet programs take "a" and "A" for the same sheet and drop
  // one of them, so names are told apart regardless of case.
  const std::string key = UpperCase(base);
  const int before = uses[key];
  std::string written = base;
  if (before != 0) {
    for (int c = before;; ++c) {
      written = base + " (" + std::to_string(c) + ")";
      auto it = uses.find(UpperCase(written));
      if (it == uses.end() || it->second == 0) break;
    }
    uses[UpperCase(written)] = 1;
  }
  uses[key] = before + 1;
  return written;
}

std::vector<std::string> UniqueSheetNames(const std::vector<std::string>& names) {
  std::unordered_map<std::string, int> uses;
  std::vector<std::string> written;
  written.reserve(names.size());
  for (const std::string& base : names) written.push_back(UniqueSheetName(base, uses));
  return written;
}

}  // namespace tablyx
