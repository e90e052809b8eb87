#include "io/xlsx/read/worksheet_pipeline.h"

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>

#include "io/xlsx/container/xml_stream.h"
#include "io/xlsx/read/worksheet.h"
#include "io/xlsx/read/worksheet_records.h"

namespace tablyx {

namespace {

// On the parsing thread: each worksheet entry parsed into records, handed on
// in blocks that end with whole records.
class ScanSink : public EntrySink {
 public:
  explicit ScanSink(RecordPipe& pipe) : pipe_(pipe) {}
  const PartDamage& Damage() const { return damage_; }
  void BeginEntry(std::string_view name) override {
    part_ = name;
    block_ += kSheetBegin;
    scanner_ = std::make_unique<SheetScanner>(block_);
    stream_ = std::make_unique<XmlStream>(*scanner_);
  }
  void EntryData(const char* data, size_t size) override {
    stream_->Feed(data, size);
    if (block_.size() >= kBlockBytes) Flush();
  }
  // An entry cut short is told by the archive, not as the XML it broke.
  void EndEntry(bool complete) override {
    if (!stream_->Finish() && complete) damage_.Note(stream_->Failure(), part_, stream_->FailureLine());
    stream_.reset();
    scanner_.reset();
    block_ += kSheetEnd;
    Flush();
  }

 private:
  static constexpr size_t kBlockBytes = 128 * 1024;
  void Flush() {
    pipe_.Push(std::move(block_));
    block_ = std::string();
    block_.reserve(kBlockBytes + kBlockBytes / 2);
  }
  RecordPipe& pipe_;
  std::string block_;
  std::unique_ptr<SheetScanner> scanner_;
  std::unique_ptr<XmlStream> stream_;
  std::string part_;
  PartDamage damage_;
};

// Fills the sheets from the records, in the order of the entries in the archive.
void FillSheets(RecordPipe& pipe, const std::vector<Sheet*>& sheets, const StyleSheet* styles,
                const std::vector<ValuePtr>* strings) {
  size_t next = 0;
  std::unique_ptr<SheetReader> reader;
  while (std::optional<std::string> block = pipe.Pop()) {
    RecordReader records(*block);
    for (char tag = records.NextTag(); tag; tag = records.NextTag()) {
      switch (tag) {
        case kSheetBegin: {
          Sheet* sheet = next < sheets.size() ? sheets[next] : nullptr;
          ++next;
          reader = sheet ? std::make_unique<SheetReader>(*sheet, styles, strings) : nullptr;
          break;
        }
        case kRowRecord: {
          RowFields row = records.ReadRow();
          if (reader) reader->AddRow(row);
          break;
        }
        case kCellRecord: {
          CellFields cell = records.ReadCell();
          if (reader) reader->AddCell(cell);
          break;
        }
        case kColumnRecord: {
          ColumnFields column = records.ReadColumn();
          if (reader) reader->AddColumn(column);
          break;
        }
        case kTabColourRecord: {
          std::string_view rgb = records.ReadTabColour();
          if (reader) reader->SetTabColour(rgb);
          break;
        }
        case kSheetEnd:
          if (reader) reader->Finish();  // computes the sheet's formulas, outside a destructor
          reader.reset();
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace

void ReadSheets(const ArchiveSource& source, const std::function<bool(std::string_view)>& wanted,
                const std::vector<Sheet*>& sheets, const StyleSheet* styles, const std::vector<ValuePtr>* strings,
                PartDamage& damage) {
  RecordPipe pipe;
  bool outOfMemory = false;
  std::thread parser([&] {
    try {
      ScanSink scan(pipe);
      StreamEntries(source, wanted, scan, &damage);
      const PartDamage& found = scan.Damage();
      damage.Note(found.kind, found.part, found.line);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
    pipe.Close();
  });
  try {
    FillSheets(pipe, sheets, styles, strings);
  } catch (...) {
    // Drained, the pipe lets the parser run to its end, which must come first.
    while (pipe.Pop()) {
    }
    parser.join();
    throw;
  }
  parser.join();
  if (outOfMemory) throw std::bad_alloc();
}

}  // namespace tablyx
