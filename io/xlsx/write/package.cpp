/*
 * Builds three package-level parts as XML text: the application properties, the root relationships
 * pointing at the workbook and app parts, and the content type list. Content types are declared as
 * defaults by extension and as overrides by part name. The worksheet and drawing part names
 * written here must match the numbering of the parts actually stored.
 */
#include "io/xlsx/write/package.h"

#include "io/xlsx/container/xml_writer.h"
#include "io/xlsx/write/drawing.h"
#include "io/xlsx/write/relationships.h"

namespace tablyx {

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
  WriteRelationship(xml, "rId1", "officeDocument", "xl/workbook.xml");
  WriteRelationship(xml, "rId2", "extended-properties", "docProps/app.xml");
  xml.Finish();
  return out;
}

std::string ContentTypesPart(const PackageContents& contents) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("Types").Attr("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
  // Starts with the extensions that get fixed defaults just below, so that an image extension
  // equal to one of them is not declared twice.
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
    // Compared without regard to case, and each newly declared extension is added to the list. So
    // {"PNG", "gif", "GIF"} adds a single default, for "gif".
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
  // Worksheets are numbered from 1 to sheetCount.
  for (int i = 1; i <= contents.sheetCount; ++i)
    overrideType("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml",
                 "/xl/worksheets/sheet" + std::to_string(i) + ".xml");
  // drawingSheets holds the sheet numbers whose drawing parts were written, matching the
  // drawing<sheetNumber>.xml names built by WriteDrawing.
  for (int i : contents.drawingSheets)
    overrideType("application/vnd.openxmlformats-officedocument.drawing+xml",
                 "/xl/drawings/drawing" + std::to_string(i) + ".xml");
  overrideType("application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml",
               "/xl/sharedStrings.xml");
  xml.Finish();
  return out;
}

}  // namespace tablyx
