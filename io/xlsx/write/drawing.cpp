/*
 * Builds the drawing part and its relationships for one sheet's pictures, and stores each
 * picture's image bytes through the sink. WriteDrawing takes the pictures in order. For each one
 * it chooses an extension, from the file name or else from the leading bytes, and stores the image
 * under the workbook-wide number k. It then adds relationship rId a and writes an anchor whose
 * blip names that same rId. The worksheet's own relationships point at drawing<sheetNumber>.xml as
 * rId1. The caller must carry pictureCounter from sheet to sheet, so that image names stay
 * distinct across the workbook.
 */
#include "io/xlsx/write/drawing.h"

#include <cstring>

#include "io/xlsx/container/xml_writer.h"
#include "io/xlsx/write/relationships.h"
#include "model/cell.h"
#include "model/picture.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

// Pixels are written as EMUs; for example, a 100-pixel width becomes cx 952500.
constexpr int64_t kEmuPerPixel = 9525;

// Matches the first bytes of the data. Empty or unrecognized data gives "bin", which
// ImageContentType maps to application/octet-stream.
std::string_view SniffExtension(const std::vector<unsigned char>& data) {
  auto starts = [&](const char* magic, size_t n) { return data.size() >= n && std::memcmp(data.data(), magic, n) == 0; };
  if (starts("\x89PNG", 4)) return "png";
  if (starts("\xFF\xD8\xFF", 3)) return "jpeg";
  if (starts("II*\0", 4) || starts("MM\0*", 4)) return "tiff";
  if (starts("GIF8", 4)) return "gif";
  if (starts("BM", 2)) return "bmp";
  return "bin";
}

void WriteAnchorPoint(XmlWriter& xml, std::string_view name, const PictureAnchor& anchor) {
  // Without a cell, the point falls on column 0 and row 1. The row is written minus one, so row 3
  // becomes xdr:row 2, while the column is written as GetColumn returns it.
  int64_t column = anchor.cell ? anchor.cell->GetColumn() : 0;
  int64_t row = anchor.cell ? anchor.cell->GetRow() : 1;
  xml.Start(name);
  xml.Start("xdr:col").Text(std::to_string(column)).End();
  xml.Start("xdr:colOff").Text(std::to_string(anchor.dx * kEmuPerPixel)).End();
  xml.Start("xdr:row").Text(std::to_string(row - 1)).End();
  xml.Start("xdr:rowOff").Text(std::to_string(anchor.dy * kEmuPerPixel)).End();
  xml.End();
}

// k serves as both the shape id and the number in its name, and a must equal the rId given to this
// image in the drawing's relationships.
void WritePictureAnchor(XmlWriter& xml, const Picture& picture, int k, int a) {
  xml.Start("xdr:twoCellAnchor").Attr("editAs", "oneCell");
  WriteAnchorPoint(xml, "xdr:from", picture.from);
  WriteAnchorPoint(xml, "xdr:to", picture.to);
  xml.Start("xdr:pic");
  xml.Start("xdr:nvPicPr");
  xml.Start("xdr:cNvPr").Attr("descr", picture.fileName).Attr("name", "Bild " + std::to_string(k)).Attr("id", k).End();
  xml.Start("xdr:cNvPicPr");
  xml.Start("a:picLocks").Attr("noChangeAspect", "1").End();
  xml.End();  // xdr:cNvPicPr
  xml.End();  // xdr:nvPicPr
  xml.Start("xdr:blipFill");
  xml.Start("a:blip").Attr("r:embed", "rId" + std::to_string(a)).End();
  xml.Start("a:stretch");
  xml.Start("a:fillRect").End();
  xml.End();  // a:stretch
  xml.End();  // xdr:blipFill
  xml.Start("xdr:spPr");
  xml.Start("a:xfrm");
  xml.Start("a:off").Attr("y", "0").Attr("x", "0").End();
  xml.Start("a:ext")
      .Attr("cy", int64_t{picture.height} * kEmuPerPixel)
      .Attr("cx", int64_t{picture.width} * kEmuPerPixel)
      .End();
  xml.End();  // a:xfrm
  xml.Start("a:prstGeom").Attr("prst", "rect");
  xml.Start("a:avLst").End();
  xml.End();  // a:prstGeom
  xml.End();  // xdr:spPr
  xml.End();  // xdr:pic
  xml.Start("xdr:clientData").End();
  xml.End();  // xdr:twoCellAnchor
}

}  // namespace

// Only A to Z are folded, so "PNG" equals "png", while bytes outside ASCII letters must match
// exactly.
bool SameExtension(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

std::string PictureExtension(const Picture& picture) {
  const std::string& name = picture.fileName;
  size_t dot = name.rfind('.');
  // A name with no dot, or one that ends in a dot such as "photo.", falls through to sniffing the
  // bytes.
  if (dot != std::string::npos && dot + 1 < name.size()) {
    std::string_view extension = std::string_view(name).substr(dot + 1);
    // The extension becomes part of an entry name and of a relationship
    // target, so it must read the same in both (no escaping in the XML) and
    // must not change what the target means.
    std::string escaped;
    AppendXmlAttribute(escaped, extension);
    // Any character that attribute escaping would change, such as &, makes the extension unusable.
    bool usable = escaped == extension;
    for (unsigned char c : extension)
      if (c <= ' ' || c == '/' || c == '\\' || c == '%' || c == '#' || c == '?' || c == 0x7F) usable = false;
    if (usable) return std::string(extension);
  }
  return std::string(SniffExtension(picture.data));
}

std::string_view ImageContentType(std::string_view extension) {
  if (SameExtension(extension, "png")) return "image/png";
  if (SameExtension(extension, "jpeg") || SameExtension(extension, "jpg") || SameExtension(extension, "jpe"))
    return "image/jpeg";
  if (SameExtension(extension, "tif") || SameExtension(extension, "tiff")) return "image/tiff";
  if (SameExtension(extension, "gif")) return "image/gif";
  if (SameExtension(extension, "bmp")) return "image/bmp";
  return "application/octet-stream";
}

std::optional<DrawingParts> WriteDrawing(int sheetNumber, const Sheet& sheet, int& pictureCounter,
                                         const EntrySink& addEntry) {
  const auto& pictures = sheet.GetPictures();
  // A sheet without pictures gets no drawing parts at all.
  if (pictures.empty()) return std::nullopt;
  DrawingParts parts;
  XmlWriter drawing(parts.drawing);
  drawing.Declaration();
  drawing.Start("xdr:wsDr")
      .Attr("xmlns:xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")
      .Attr("xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships")
      .Attr("xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main");
  XmlWriter rels(parts.drawingRels);
  rels.Declaration();
  rels.Start("Relationships").Attr("xmlns", kRelationshipsNamespace);
  // a restarts at 1 for each drawing because rIds are local to its relationships part, while k
  // keeps counting across the workbook.
  int a = 1;
  for (const auto& picture : pictures) {
    const int k = pictureCounter;
    const std::string name = "image" + std::to_string(k) + "." + PictureExtension(*picture);
    addEntry("xl/media/" + name,
                 std::string_view(reinterpret_cast<const char*>(picture->data.data()), picture->data.size()));
    WriteRelationship(rels, "rId" + std::to_string(a), "image", "../media/" + name);
    WritePictureAnchor(drawing, *picture, k, a);
    ++pictureCounter;
    ++a;
  }
  drawing.Finish();
  rels.Finish();
  XmlWriter sheetRels(parts.worksheetRels);
  sheetRels.Declaration();
  sheetRels.Start("Relationships").Attr("xmlns", kRelationshipsNamespace);
  // The worksheet's relationships hold only the drawing, so its id is always rId1, matching
  // relationshipId.
  WriteRelationship(sheetRels, "rId1", "drawing", "../drawings/drawing" + std::to_string(sheetNumber) + ".xml");
  sheetRels.Finish();
  parts.relationshipId = 1;
  return parts;
}

}  // namespace tablyx
