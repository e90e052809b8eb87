/*
 * Saves a workbook as an .xlsx archive. Save opens the zip first and builds every part, in archive
 * order, into an EntryList whose deflate streams compress on the ZipWriter's pool as the parts
 * arrive; only then are the entries written and the zip committed. The worksheets fill the shared
 * StyleTable and SharedStringTable, so those two parts are built last. SaveXlsx turns running out
 * of memory into a message.
 */
#include "io/xlsx/xlsx_writer.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "io/xlsx/container/deflate_pool.h"
#include "io/xlsx/container/zip_writer.h"
#include "io/xlsx/write/drawing.h"
#include "io/xlsx/write/package.h"
#include "io/xlsx/write/shared_strings.h"
#include "io/xlsx/write/styles.h"
#include "io/xlsx/write/workbook.h"
#include "io/xlsx/write/worksheet.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {

namespace {

// The entries in archive order. Each part is handed to its deflate stream as
// it is built (StorePart, or Begin for a part built in portions), so the pool
// compresses while the next rows are written; the archive is written in order
// once everything is built.
class EntryList {
 public:
  explicit EntryList(DeflatePool& pool) : pool_(pool) {}

  // Each stream lives in its own allocation, so the returned reference stays valid while entries_
  // grows.
  DeflateStream& Begin(std::string name) {
    entries_.push_back({std::move(name), std::make_unique<DeflateStream>(pool_)});
    return *entries_.back().stream;
  }
  void StorePart(std::string name, std::string_view data) {
    DeflateStream& stream = Begin(std::move(name));
    stream.Append(data);
    stream.Finish();
  }
  // Stops at the first entry the zip refuses. Each stream is freed once it has been written, so
  // memory shrinks as the file grows.
  bool WriteTo(ZipWriter& zip) {
    for (auto& [name, stream] : entries_) {
      if (!zip.AddEntry(name, *stream)) return false;
      stream.reset();  // its compressed bytes are in the file now
    }
    return true;
  }

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<DeflateStream> stream;
  };
  DeflatePool& pool_;
  std::vector<Entry> entries_;
};

bool Save(const Workbook& workbook, const std::string& path, std::string* error) {
  ZipWriter zip;
  // Opening first makes a path that cannot be written fail before any part is built.
  if (!zip.Open(path)) {
    if (error) *error = zip.GetError();
    return false;
  }
  const int count = workbook.GetSheetCount();
  std::vector<std::string> names;
  PackageContents contents;
  contents.sheetCount = count;
  // Part names count sheets from 1, so sheet i with pictures is drawing sheet i + 1.
  // imageExtensions lists one extension per picture, sheet by sheet.
  for (int i = 0; i < count; ++i) {
    const Sheet& sheet = workbook.GetSheet(i);
    names.push_back(sheet.GetName());
    if (sheet.GetPictures().empty()) continue;
    contents.drawingSheets.push_back(i + 1);
    for (const auto& picture : sheet.GetPictures()) contents.imageExtensions.push_back(PictureExtension(*picture));
  }

  EntryList entries(zip.Pool());
  entries.StorePart("docProps/app.xml", AppPropertiesPart());
  entries.StorePart("_rels/.rels", PackageRelationshipsPart());
  entries.StorePart("[Content_Types].xml", ContentTypesPart(contents));
  entries.StorePart("xl/_rels/workbook.xml.rels", WorkbookRelationshipsPart(count));
  entries.StorePart("xl/workbook.xml", WorkbookPart(UniqueSheetNames(names)));

  StyleTable styles;
  SharedStringTable strings;
  // One counter serves all sheets and is handed to each WriteDrawing call. Image parts arrive
  // through its callback and are stored ahead of the drawing part.
  int pictureCounter = 1;
  std::string buffer;
  for (int i = 0; i < count; ++i) {
    const Sheet& sheet = workbook.GetSheet(i);
    const std::string number = std::to_string(i + 1);
    auto drawing = WriteDrawing(i + 1, sheet, pictureCounter,
                                [&](const std::string& name, std::string_view data) { entries.StorePart(name, data); });
    if (drawing) {
      entries.StorePart("xl/drawings/drawing" + number + ".xml", drawing->drawing);
      entries.StorePart("xl/drawings/_rels/drawing" + number + ".xml.rels", drawing->drawingRels);
      entries.StorePart("xl/worksheets/_rels/sheet" + number + ".xml.rels", drawing->worksheetRels);
    }
    // The worksheet's stream begins after its drawing parts, so it follows them in the archive.
    // Flushed portions are compressed while later rows are still being written, and whatever is
    // left in buffer goes last.
    DeflateStream& stream = entries.Begin("xl/worksheets/sheet" + number + ".xml");
    buffer.clear();
    WriteWorksheet(sheet, strings, styles, drawing ? &*drawing : nullptr, buffer,
                   [&](std::string& portion) { stream.Append(portion); });
    stream.Append(buffer);
    stream.Finish();
  }
  // These come after every sheet, since the worksheets added all the styles and texts.
  entries.StorePart("xl/styles.xml", styles.Serialize());
  entries.StorePart("xl/sharedStrings.xml", strings.Serialize());

  if (!entries.WriteTo(zip) || !zip.Commit()) {
    if (error) *error = zip.GetError();
    return false;
  }
  return true;
}

}  // namespace

bool SaveXlsx(const Workbook& workbook, const std::string& path, std::string* error) {
  try {
    return Save(workbook, path, error);
  } catch (const std::bad_alloc&) {
    // Everything made so far is gone again, the temporary file included.
    if (error) *error = "Die Datei „" + path + "“ kann nicht geschrieben werden: nicht genug Speicher.";
    return false;
  }
}

}  // namespace tablyx
