/*
 * Places a worksheet's pictures on its sheet from the parts gathered earlier. PlacePictures finds
 * the worksheet's relationships, and PlaceDrawing handles each one whose type ends in "/drawing".
 * PlaceDrawing follows each anchor's image id through the drawing's own relationships to a media
 * entry and decodes it. It skips the anchor when any step fails. Each picture gets a start cell, a
 * size taken from the anchor, from the span of its corners or from the image, and an end corner;
 * it is then handed to the sheet with its pixels and file bytes.
 */
#include "io/xlsx/read/pictures.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "io/image/image_decoder.h"
#include "model/picture.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

// English Metric Units per pixel at 96 dpi: 914400 per inch divided by 96.
constexpr int64_t kEmuPerPixel = 9525;
// One below the int32 maximum, so the one-based row that AnchorAt adds 1 to still fits.
constexpr int64_t kLastIndex = std::numeric_limits<int32_t>::max() - 1;

// Division truncates toward zero; the clamp keeps negative values at 0 and caps large ones at
// 1048576. For example, 95250 EMU is 10 pixels.
int Pixels(int64_t emu) {
  int64_t pixels = emu / kEmuPerPixel;
  return static_cast<int>(std::clamp<int64_t>(pixels, 0, 1 << 20));
}

PictureAnchor AnchorAt(Sheet& sheet, const DrawingAnchor::Corner& corner) {
  const auto column = static_cast<int32_t>(std::clamp<int64_t>(corner.column, 0, kLastIndex));
  // Anchor rows are zero-based and sheet rows one-based, so anchor row 0 lands on sheet row 1.
  const auto row = static_cast<int32_t>(std::clamp<int64_t>(corner.row, 0, kLastIndex) + 1);
  return {&sheet.GetRow(row).GetCell(column), Pixels(corner.columnOffset), Pixels(corner.rowOffset)};
}

// The pixels from one corner to the other along one axis, through the
// widths or heights of the columns or rows between; none when the corners
// are out of order or too far apart to walk.
template <class Size>
std::optional<int> Span(int64_t from, int64_t fromOffset, int64_t to, int64_t toOffset, Size size) {
  // Caps the size lookups of the loop below at 100000 columns or rows.
  constexpr int64_t kMaxWalk = 100000;
  if (to < from || to - from > kMaxWalk || from < 0 || to > kLastIndex) return std::nullopt;
  // Offsets count inside the first and last cells. From column 1 offset 5 px to column 3 offset 2
  // px, with 64-px columns, the span is 2 - 5 + 64 + 64 = 125.
  int64_t pixels = Pixels(toOffset) - int64_t{Pixels(fromOffset)};
  for (int64_t i = from; i < to; ++i) pixels += size(static_cast<int32_t>(i));
  // Corners in one cell with the end offset not past the start give zero or less, and so no span.
  if (pixels <= 0 || pixels > (1 << 20)) return std::nullopt;
  return static_cast<int>(pixels);
}

// The name the picture's image file is saved under: ours write it as the
// description; other programs' pictures take the media file's name.
std::string FileNameOf(const DrawingAnchor& anchor, const std::string& mediaEntry) {
  // The description is used only when it has a '.' and no '/', so that it reads as a bare file
  // name.
  if (anchor.description.find('.') != std::string::npos && anchor.description.find('/') == std::string::npos)
    return anchor.description;
  // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole entry name is kept.
  return mediaEntry.substr(mediaEntry.rfind('/') + 1);
}

const RelationshipsReader::Relationship* FindRelationship(const PictureParts& parts, const std::string& part,
                                                          std::string_view id) {
  // A drawing's relationships sit in its own rels part, found by the drawing's entry name.
  auto list = parts.relationships.find(RelationshipsPartOf(part));
  if (list == parts.relationships.end()) return nullptr;
  for (const auto& relationship : list->second)
    if (relationship.id == id) return &relationship;
  return nullptr;
}

void PlaceDrawing(Sheet& sheet, const std::string& drawingEntry, const PictureParts& parts) {
  auto drawing = parts.drawings.find(drawingEntry);
  if (drawing == parts.drawings.end()) return;
  for (const DrawingAnchor& anchor : drawing->second) {
    const auto* image = FindRelationship(parts, drawingEntry, anchor.imageId);
    if (!image) continue;
    // The target is resolved against the drawing entry to give the entry name that the media map
    // is keyed by.
    const std::string mediaEntry = ResolveTarget(drawingEntry, image->target);
    auto media = parts.media.find(mediaEntry);
    if (media == parts.media.end()) continue;
    std::optional<DecodedImage> decoded = DecodeImage(media->second);
    if (!decoded) continue;
    auto picture = std::make_unique<Picture>();
    picture->from = AnchorAt(sheet, anchor.from);
    // The size the file gives; else the span of its two corners; else the image's own.
    picture->width = decoded->width;
    picture->height = decoded->height;
    if (anchor.width > 0 && anchor.height > 0) {
      // Max with 1 stops an extent below one pixel (under 9525 EMU) from making a zero-sized
      // picture.
      picture->width = std::max(1, Pixels(anchor.width));
      picture->height = std::max(1, Pixels(anchor.height));
    } else if (anchor.hasTo) {
      auto columnWidth = [&](int32_t c) { return sheet.FindColumnWidth(c); };
      // Span passes zero-based rows, while the sheet's rows are one-based, hence r + 1.
      auto rowHeight = [&](int32_t r) { return sheet.GetRowHeight(r + 1); };
      std::optional<int> width = Span(anchor.from.column, anchor.from.columnOffset, anchor.to.column,
                                      anchor.to.columnOffset, columnWidth);
      std::optional<int> height =
          Span(anchor.from.row, anchor.from.rowOffset, anchor.to.row, anchor.to.rowOffset, rowHeight);
      // Both axes or neither: if one span fails, the image's own size stays for both.
      if (width && height) {
        picture->width = *width;
        picture->height = *height;
      }
    }
    if (anchor.hasTo) {
      picture->to = AnchorAt(sheet, anchor.to);
    } else {
      // Without an end corner, the end is found by moving a copy of the start by the picture's
      // width and height.
      picture->to = picture->from;
      int width = picture->width, height = picture->height;
      Picture::MoveAnchor(picture->to, width, height, sheet);
    }
    picture->imageWidth = decoded->width;
    picture->imageHeight = decoded->height;
    picture->pixels = std::move(decoded->pixels);
    // The file's bytes are kept alongside the decoded pixels.
    picture->data.assign(media->second.begin(), media->second.end());
    picture->fileName = FileNameOf(anchor, mediaEntry);
    sheet.AddPicture(std::move(picture));
  }
}

}  // namespace

bool PictureParts::Wanted(std::string_view name) {
  // Drawing relationship files sit under "xl/drawings/", so the drawings prefix already covers
  // them.
  return name.starts_with("xl/media/") || name.starts_with("xl/drawings/") ||
         (name.starts_with("xl/worksheets/_rels/") && name.ends_with(".rels"));
}

void PlacePictures(Sheet& sheet, const std::string& sheetEntry, const PictureParts& parts) {
  auto list = parts.relationships.find(RelationshipsPartOf(sheetEntry));
  if (list == parts.relationships.end()) return;
  for (const auto& relationship : list->second)
    if (relationship.type.ends_with("/drawing")) PlaceDrawing(sheet, ResolveTarget(sheetEntry, relationship.target), parts);
}

}  // namespace tablyx
