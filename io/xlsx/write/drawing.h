#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tablyx {

class Picture;
class Sheet;

// The parts that place a sheet's pictures, ready to be stored.
struct DrawingParts {
  std::string drawing;        // "xl/drawings/drawing" i ".xml"
  std::string drawingRels;    // "xl/drawings/_rels/drawing" i ".xml.rels"
  std::string worksheetRels;  // "xl/worksheets/_rels/sheet" i ".xml.rels"
  int relationshipId = 1;     // of the drawing within the worksheet relationships
};

// Stores the image file of every picture of sheet number i as
// "xl/media/image" k "." ext (k counts over the whole workbook and is
// advanced) and builds the drawing parts; none for a sheet without pictures.
using EntrySink = std::function<void(const std::string& name, std::string_view data)>;
std::optional<DrawingParts> WriteDrawing(int sheetNumber, const Sheet& sheet, int& pictureCounter,
                                         const EntrySink& addEntry);

// The extension a picture's image file is stored under: its file name's,
// case kept; a name without a usable one gets the one its bytes call for.
std::string PictureExtension(const Picture& picture);
// Part names, and so extensions, compare without regard to ASCII case.
bool SameExtension(std::string_view a, std::string_view b);
// The content type of image files with that extension (any case).
std::string_view ImageContentType(std::string_view extension);

}  // namespace tablyx
