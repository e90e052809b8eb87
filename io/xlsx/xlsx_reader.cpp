/*
 * Loads an .xlsx archive in two passes over its entries. The first pass, through StreamEntries and
 * MetadataSink, parses styles, shared strings, the workbook's sheet list, its relationships and
 * the picture parts, while it only collects the names of worksheet entries. SheetOrder turns those
 * names into sheets in tab order, and ReadSheets then reads every worksheet's cells against the
 * metadata. Damage noted in either pass, running out of memory, or an archive that is not a
 * workbook gives no workbook and a message in error. Pictures are placed only after all cells were
 * read.
 */
#include "io/xlsx/xlsx_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <stdexcept>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formula/date_serial.h"
#include "io/file_error.h"
#include "io/xlsx/container/xml_stream.h"
#include "io/xlsx/container/zip_stream.h"
#include "io/xlsx/read/pictures.h"
#include "io/xlsx/read/shared_strings.h"
#include "io/xlsx/read/styles.h"
#include "io/xlsx/read/workbook.h"
#include "io/xlsx/read/worksheet_pipeline.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

// Entry names are compared exactly; a worksheet entry is any name that starts with kSheetPrefix.
constexpr std::string_view kSheetPrefix = "xl/worksheets/sheet";
constexpr std::string_view kStylesPart = "xl/styles.xml";
constexpr std::string_view kStringsPart = "xl/sharedStrings.xml";
constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kRelationshipsPart = "xl/_rels/workbook.xml.rels";

// The parts the first pass parses, besides the picture parts that PictureParts::Wanted picks.
bool IsMetadataPart(std::string_view name) {
  return name == kStylesPart || name == kStringsPart || name == kWorkbookPart || name == kRelationshipsPart;
}

// The number in "xl/worksheets/sheet12.xml": the digits up to the first ".".
int64_t SheetNumber(std::string_view name) {
  // Callers pass only names that IsSheetEntry accepted, so the prefix is there to strip.
  name.remove_prefix(kSheetPrefix.size());
  int64_t number = 0;
  for (char c : name.substr(0, name.find('.'))) {
    if (c < '0' || c > '9') break;
    // The cap at 2^40 keeps a long run of digits from overflowing. Without digits the result is 0:
    // "sheet.xml" gives 0 and "sheet7b.xml" gives 7.
    number = std::min<int64_t>(number * 10 + (c - '0'), int64_t{1} << 40);
  }
  return number;
}

// The first pass: everything a worksheet needs before its cells can be read.
class MetadataSink : public EntrySink {
 public:
  // handler_ is cleared first so that a part nobody wants never feeds the previous part's reader.
  // emplace gives each part a fresh reader, so a second entry with the same name replaces what the
  // first one read.
  void BeginEntry(std::string_view name) override {
    handler_ = nullptr;
    part_ = name;
    if (name == kStylesPart) {
      styles_.emplace();
      handler_ = &*styles_;
    } else if (name == kStringsPart) {
      strings_.emplace();
      handler_ = &*strings_;
    } else if (name == kWorkbookPart) {
      workbook_.emplace();
      handler_ = &*workbook_;
    } else if (name == kRelationshipsPart) {
      relationships_.emplace();
      handler_ = &*relationships_;
    } else if (PictureParts::Wanted(name)) {
      BeginPicturePart(name);
    }
    // Media parts set no handler, so they get no XML stream and their bytes are copied raw in
    // EntryData.
    stream_.reset(handler_ ? new XmlStream(*handler_) : nullptr);
  }
  void EntryData(const char* data, size_t size) override {
    if (stream_) stream_->Feed(data, size);
    if (media_) {
      // mediaBytes_ sums the bytes of every media entry and is never reset, so the cap holds for
      // the whole workbook. The entry that would pass the cap is dropped, and the rest of its data
      // is ignored.
      if (mediaBytes_ + size > kMaxMediaBytes) {
        pictures_.media.erase(entry_);
        media_ = nullptr;
      } else {
        media_->append(data, size);
        mediaBytes_ += size;
      }
    }
  }
  // An entry cut short is told by the archive, not as the XML it broke.
  void EndEntry(bool complete) override {
    // Finish runs for every XML part; its failure is noted only for a complete entry.
    if (stream_ && !stream_->Finish() && complete) damage_.Note(stream_->Failure(), part_, stream_->FailureLine());
    stream_.reset();
    // entry_ was set by BeginPicturePart. The results are filed under the entry name, and the
    // readers are cleared so the next entry starts without them.
    if (partRelationships_) pictures_.relationships[entry_] = partRelationships_->Relationships();
    if (drawing_) pictures_.drawings[entry_] = drawing_->Anchors();
    // A media entry cut short is removed rather than kept in part.
    if (media_ && !complete) pictures_.media.erase(entry_);
    partRelationships_.reset();
    drawing_.reset();
    media_ = nullptr;
  }

  // These are public so that Load and SheetOrder can read the results; each stays empty when its
  // part was not in the archive.
  std::optional<StylesReader> styles_;
  std::optional<SharedStringsReader> strings_;
  std::optional<WorkbookPartReader> workbook_;
  std::optional<RelationshipsReader> relationships_;
  PartDamage damage_;
  PictureParts pictures_;

 private:
  std::string part_;
  static constexpr size_t kMaxMediaBytes = size_t{1} << 30;  // all image files of one workbook

  // Routes the three kinds of wanted picture parts: relationship files and drawing XML get a
  // parser, and media files get a string in pictures_.media that EntryData fills.
  void BeginPicturePart(std::string_view name) {
    entry_ = name;
    if (name.ends_with(".rels")) {
      partRelationships_.emplace();
      handler_ = &*partRelationships_;
    } else if (name.starts_with("xl/media/")) {
      media_ = &pictures_.media[entry_];
      // clear is needed because a repeated entry name finds the same map slot with its old bytes.
      media_->clear();
    } else if (name.ends_with(".xml")) {
      drawing_.emplace();
      handler_ = &*drawing_;
    }
  }

  std::string entry_;
  std::optional<RelationshipsReader> partRelationships_;
  std::optional<DrawingPartReader> drawing_;
  std::string* media_ = nullptr;
  size_t mediaBytes_ = 0;

  XmlHandler* handler_ = nullptr;
  std::unique_ptr<XmlStream> stream_;
};

bool IsSheetEntry(std::string_view name) { return name.starts_with(kSheetPrefix); }

// The worksheet entries as the sheets of the workbook, each with its name: in
// the order of the workbook's sheet list, then those the list does not name,
// nameless, in the order of the numbers in their part names.
std::vector<std::pair<size_t, std::string>> SheetOrder(const std::vector<std::string>& sheetEntries,
                                                       const MetadataSink& metadata) {
  std::unordered_map<std::string, size_t> entryOfTarget;
  // Keys drop "xl/" so that they meet the paths WorkbookTargetPath gives; try_emplace keeps the
  // first of duplicate names.
  for (size_t i = 0; i < sheetEntries.size(); ++i) entryOfTarget.try_emplace(sheetEntries[i].substr(3), i);  // without "xl/"
  // The first relationship naming an id counts.
  std::unordered_map<std::string, std::string> targetOfId;
  if (metadata.relationships_)
    for (const auto& relationship : metadata.relationships_->Relationships())
      targetOfId.try_emplace(relationship.id, WorkbookTargetPath(relationship.target));

  std::vector<std::pair<size_t, std::string>> order;
  std::vector<bool> placed(sheetEntries.size(), false);
  // A sheet is skipped when its relationship id is empty or unknown, or when the id leads to no
  // entry or to one already placed. Entries left unplaced fall to the nameless rest.
  if (metadata.workbook_) {
    for (const auto& sheet : metadata.workbook_->Sheets()) {
      auto target = targetOfId.find(sheet.relationshipId);
      if (sheet.relationshipId.empty() || target == targetOfId.end()) continue;
      auto entry = entryOfTarget.find(target->second);
      if (entry == entryOfTarget.end() || placed[entry->second]) continue;
      placed[entry->second] = true;
      order.emplace_back(entry->second, sheet.name);
    }
  }
  std::vector<size_t> rest;
  for (size_t i = 0; i < sheetEntries.size(); ++i)
    if (!placed[i]) rest.push_back(i);
  // Numeric order, not text order: sheet2 comes before sheet10. Equal numbers keep their archive
  // order because the sort is stable.
  std::stable_sort(rest.begin(), rest.end(),
                   [&](size_t a, size_t b) { return SheetNumber(sheetEntries[a]) < SheetNumber(sheetEntries[b]); });
  for (size_t i : rest) order.emplace_back(i, std::string());
  return order;
}

// A source in memory has no path, so a fixed label names it in messages.
std::string DisplayName(const ArchiveSource& source) { return source.path.empty() ? "(Speicher)" : source.path; }

// Encrypted workbooks are kept in a compound file, as old binary ones are,
// not in a zip archive.
bool IsCompoundFile(const ArchiveSource& source) {
  constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  char start[8] = {};
  // A memory source shorter than the signature, or a file whose first bytes cannot be read, counts
  // as no compound file.
  if (source.data) {
    if (source.size < sizeof start) return false;
    std::memcpy(start, source.data, sizeof start);
  } else {
    std::ifstream file(source.path, std::ios::binary);
    if (!file.read(start, sizeof start)) return false;
  }
  return std::string_view(start, sizeof start) == kSignature;
}

// For kCannotOpen, FileOpenError gives the error number, with EIO when it gives 0. kNotArchive
// gets its own message only when the compound signature is found; otherwise it falls to the
// closing message that the file is no workbook.
std::string FailureMessage(const ArchiveSource& source, ArchiveStatus status, const PartDamage& damage) {
  switch (status) {
    case ArchiveStatus::kCannotOpen: {
      int reason = FileOpenError(source.path);
      return ReadErrorMessage(DisplayName(source), reason ? reason : EIO);
    }
    case ArchiveStatus::kNotRegularFile:
      return "Die Datei „" + DisplayName(source) + "“ kann nicht gelesen werden: " +
             "Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.";
    case ArchiveStatus::kDamaged: return DamageMessage(DisplayName(source), damage);
    case ArchiveStatus::kNotArchive:
      if (IsCompoundFile(source))
        return "Die Datei „" + DisplayName(source) + "“ kann nicht gelesen werden: " +
               "Sie ist verschlüsselt oder im alten Binärformat gespeichert.";
      break;
    case ArchiveStatus::kOk: break;
  }
  return "Die Datei „" + DisplayName(source) + "“ ist keine Arbeitsmappe.";
}

std::unique_ptr<Workbook> Load(ModelObserver* window, const ArchiveSource& source, std::string* error) {
  MetadataSink metadata;
  std::vector<std::string> sheetEntries;  // filled on the inflating thread, read after it ended
  PartDamage& damage = metadata.damage_;
  // Worksheet entries are only recorded and refused (false), so their cells wait for ReadSheets;
  // metadata and picture parts go to metadata.
  ArchiveStatus status = StreamEntries(
      source,
      [&](std::string_view name) {
        if (IsSheetEntry(name)) {
          sheetEntries.emplace_back(name);
          return false;
        }
        return IsMetadataPart(name) || PictureParts::Wanted(name);
      },
      metadata, &damage);
  // Damage noted in the first pass fails the load even when the archive itself read through.
  if (status == ArchiveStatus::kOk && damage) status = ArchiveStatus::kDamaged;
  // With neither worksheet entries nor a workbook part, the archive is not taken as a workbook.
  // With only a workbook part, the new workbook is returned as it was made.
  if (status == ArchiveStatus::kOk && sheetEntries.empty() && !metadata.workbook_) status = ArchiveStatus::kNotArchive;
  if (status != ArchiveStatus::kOk) {
    if (error) *error = FailureMessage(source, status, damage);
    return nullptr;
  }

  auto workbook = std::make_unique<Workbook>(std::string(kNewWorkbookName), window);
  // Maps each worksheet entry, by its index in sheetEntries, to the sheet it fills. Every index
  // gets a sheet, since SheetOrder returns each index once.
  std::vector<Sheet*> sheetOfEntry(sheetEntries.size(), nullptr);
  for (const auto& [index, name] : SheetOrder(sheetEntries, metadata)) {
    Sheet& sheet = workbook->AddSheet();
    sheet.SetName(name);
    sheetOfEntry[index] = &sheet;
  }

  if (!sheetEntries.empty()) {
    StyleSheet* styles = metadata.styles_ ? &metadata.styles_->Result() : nullptr;
    // The 1904 date base goes onto the styles before any cell is read; without a styles part no
    // offset is applied.
    if (styles && metadata.workbook_ && metadata.workbook_->CountsDatesFrom1904()) styles->dateSerialOffset = kDays1900To1904;
    std::vector<ValuePtr>* strings = metadata.strings_ ? &metadata.strings_->Result() : nullptr;
    ReadSheets(source, IsSheetEntry, sheetOfEntry, styles, strings, damage);
    // Damage found in the second pass also discards the whole workbook.
    if (damage) {
      if (error) *error = DamageMessage(DisplayName(source), damage);
      return nullptr;
    }
    // Pictures are matched to a sheet by its entry name, once all cells exist.
    for (size_t i = 0; i < sheetEntries.size(); ++i)
      if (sheetOfEntry[i]) PlacePictures(*sheetOfEntry[i], sheetEntries[i], metadata.pictures_);
    // The placeholder made with the workbook goes; the first sheet read becomes active.
    workbook->DeleteSheet(&workbook->GetActiveSheet());
  }
  return workbook;
}

// Running out of memory is told like any other failure; unwinding has freed
// the half-read workbook and ended the reading threads.
std::unique_ptr<Workbook> LoadTold(ModelObserver* window, const ArchiveSource& source, std::string* error) {
  // Only bad_alloc and length_error are caught; any other exception passes to the caller.
  try {
    return Load(window, source, error);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  if (error) *error = ReadErrorMessage(DisplayName(source), ENOMEM);
  return nullptr;
}

}  // namespace

std::unique_ptr<Workbook> LoadXlsx(ModelObserver* window, const std::string& path, std::string* error) {
  ArchiveSource source;
  source.path = path;
  return LoadTold(window, source, error);
}

std::unique_ptr<Workbook> LoadXlsxFromMemory(ModelObserver* window, const void* data, size_t size,
                                             std::string* error) {
  ArchiveSource source;
  // A non-null data pointer is what marks a memory source (IsCompoundFile tests it), so a null
  // pointer is replaced by a static byte. size still says how many bytes may be read.
  static const char kNothing = 0;
  source.data = data ? data : &kNothing;
  source.size = size;
  return LoadTold(window, source, error);
}

}  // namespace tablyx
