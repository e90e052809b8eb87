#include "io/xlsx/read/worksheet_pipeline.h"

#include <memory>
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
  void BeginEntry(std::string_view) override {
    block_ += kSheetBegin;
    scanner_ = std::make_unique<SheetScanner>(block_);
    stream_ = std::make_unique<XmlStream>(*scanner_);
  }
  void EntryData(const char* data, size_t size) override {
    stream_->Feed(data, size);
    if (block_.size() >= kBlockBytes) Flush();
  }
  void EndEntry(bool) override {
    stream_->Finish();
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
          reader.reset();  // computes the sheet's formulas
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace

void ReadSheets(const ArchiveSource& source, const std::function<bool(std::string_view)>& wanted,
                const std::vector<Sheet*>& sheets, const StyleSheet* styles, const std::vector<ValuePtr>* strings) {
  RecordPipe pipe;
  std::thread parser([&] {
    ScanSink scan(pipe);
    StreamEntries(source, wanted, scan);
    pipe.Close();
  });
  FillSheets(pipe, sheets, styles, strings);
  parser.join();
}

}  // namespace tablyx
