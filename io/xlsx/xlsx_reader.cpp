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

#include "io/file_error.h"
#include "io/xlsx/container/xml_stream.h"
#include "io/xlsx/container/zip_stream.h"
#include "io/xlsx/read/shared_strings.h"
#include "io/xlsx/read/styles.h"
#include "io/xlsx/read/workbook.h"
#include "io/xlsx/read/worksheet_pipeline.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

constexpr std::string_view kSheetPrefix = "xl/worksheets/sheet";
constexpr std::string_view kStylesPart = "xl/styles.xml";
constexpr std::string_view kStringsPart = "xl/sharedStrings.xml";
constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kRelationshipsPart = "xl/_rels/workbook.xml.rels";

bool IsMetadataPart(std::string_view name) {
  return name == kStylesPart || name == kStringsPart || name == kWorkbookPart || name == kRelationshipsPart;
}

// The number in "xl/worksheets/sheet12.xml": the digits up to the first ".".
int64_t SheetNumber(std::string_view name) {
  name.remove_prefix(kSheetPrefix.size());
  int64_t number = 0;
  for (char c : name.substr(0, name.find('.'))) {
    if (c < '0' || c > '9') break;
    number = std::min<int64_t>(number * 10 + (c - '0'), int64_t{1} << 40);
  }
  return number;
}

// The first pass: everything a worksheet needs before its cells can be read.
class MetadataSink : public EntrySink {
 public:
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
    }
    stream_.reset(handler_ ? new XmlStream(*handler_) : nullptr);
  }
  void EntryData(const char* data, size_t size) override {
    if (stream_) stream_->Feed(data, size);
  }
  // An entry cut short is told by the archive, not as the XML it broke.
  void EndEntry(bool complete) override {
    if (stream_ && !stream_->Finish() && complete) damage_.Note(stream_->Failure(), part_, stream_->FailureLine());
    stream_.reset();
  }

  std::optional<StylesReader> styles_;
  std::optional<SharedStringsReader> strings_;
  std::optional<WorkbookPartReader> workbook_;
  std::optional<RelationshipsReader> relationships_;
  PartDamage damage_;

 private:
  std::string part_;
  XmlHandler* handler_ = nullptr;
  std::unique_ptr<XmlStream> stream_;
};

bool IsSheetEntry(std::string_view name) { return name.starts_with(kSheetPrefix); }

std::string DisplayName(const ArchiveSource& source) { return source.path.empty() ? "(Speicher)" : source.path; }

// Encrypted workbooks are kept in a compound file, as old binary ones are,
// not in a zip archive.
bool IsCompoundFile(const ArchiveSource& source) {
  constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  char start[8] = {};
  if (source.data) {
    if (source.size < sizeof start) return false;
    std::memcpy(start, source.data, sizeof start);
  } else {
    std::ifstream file(source.path, std::ios::binary);
    if (!file.read(start, sizeof start)) return false;
  }
  return std::string_view(start, sizeof start) == kSignature;
}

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
  ArchiveStatus status = StreamEntries(
      source,
      [&](std::string_view name) {
        if (IsSheetEntry(name)) {
          sheetEntries.emplace_back(name);
          return false;
        }
        return IsMetadataPart(name);
      },
      metadata, &damage);
  if (status == ArchiveStatus::kOk && damage) status = ArchiveStatus::kDamaged;
  if (status == ArchiveStatus::kOk && sheetEntries.empty() && !metadata.workbook_) status = ArchiveStatus::kNotArchive;
  if (status != ArchiveStatus::kOk) {
    if (error) *error = FailureMessage(source, status, damage);
    return nullptr;
  }

  // Sheets in the order of the numbers in their part names.
  std::vector<size_t> order(sheetEntries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return SheetNumber(sheetEntries[a]) < SheetNumber(sheetEntries[b]); });

  // The first relationship naming a target and the first sheet naming an id count.
  std::unordered_map<std::string, std::string> idOfTarget, nameOfId;
  if (metadata.relationships_)
    for (const auto& relationship : metadata.relationships_->Relationships())
      idOfTarget.try_emplace(WorkbookTargetPath(relationship.target), relationship.id);
  if (metadata.workbook_)
    for (const auto& sheet : metadata.workbook_->Sheets()) nameOfId.try_emplace(sheet.relationshipId, sheet.name);

  auto workbook = std::make_unique<Workbook>(std::string(kNewWorkbookName), window);
  std::vector<Sheet*> sheetOfEntry(sheetEntries.size(), nullptr);
  for (size_t index : order) {
    std::string name;
    auto id = idOfTarget.find(sheetEntries[index].substr(3));  // without "xl/"
    if (id != idOfTarget.end() && !id->second.empty()) {
      auto found = nameOfId.find(id->second);
      if (found != nameOfId.end()) name = found->second;
    }
    Sheet& sheet = workbook->AddSheet();
    sheet.SetName(name);
    sheetOfEntry[index] = &sheet;
  }

  if (!sheetEntries.empty()) {
    StyleSheet* styles = metadata.styles_ ? &metadata.styles_->Result() : nullptr;
    std::vector<ValuePtr>* strings = metadata.strings_ ? &metadata.strings_->Result() : nullptr;
    ReadSheets(source, IsSheetEntry, sheetOfEntry, styles, strings, damage);
    if (damage) {
      if (error) *error = DamageMessage(DisplayName(source), damage);
      return nullptr;
    }
    // The placeholder made with the workbook goes; the first sheet read becomes active.
    workbook->DeleteSheet(&workbook->GetActiveSheet());
  }
  return workbook;
}

// Running out of memory is told like any other failure; unwinding has freed
// the half-read workbook and ended the reading threads.
std::unique_ptr<Workbook> LoadTold(ModelObserver* window, const ArchiveSource& source, std::string* error) {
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
  static const char kNothing = 0;
  source.data = data ? data : &kNothing;
  source.size = size;
  return LoadTold(window, source, error);
}

}  // namespace tablyx
