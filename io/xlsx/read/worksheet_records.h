#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "io/xlsx/container/xml_stream.h"

namespace tablyx {

// A worksheet part boiled down to its rows and cells, so that the XML can be
// parsed on one thread while another fills the sheet. Records are packed into
// byte blocks: a tag, then the fields, texts as length and bytes.
enum RecordTag : char {
  kSheetBegin = 'B',
  kRowRecord = 'R',
  kCellRecord = 'C',
  kSheetEnd = 'E',
  kTabColourRecord = 'T',
  kColumnRecord = 'W',
};

struct RowFields {
  std::string_view number, height, hidden;
  bool hasHeight = false;
};

struct CellFields {
  std::string_view reference, type, style, value, formula, inlineText;
  bool styled = false, hasValue = false, hasFormula = false, hasInline = false;
  bool sharedFormula = false, hasSharedIndex = false;
  uint32_t sharedIndex = 0;
};

// A col element: the columns min to max (from 1) with a width and whether hidden.
struct ColumnFields {
  std::string_view min, max, width, hidden;
};

void AppendRow(std::string& out, const RowFields& row);
void AppendColumn(std::string& out, const ColumnFields& column);
// The rgb of the sheet's tabColor.
void AppendTabColour(std::string& out, std::string_view rgb);
void AppendCell(std::string& out, const CellFields& cell);

// Reads the records of a block one at a time; the views point into the block.
class RecordReader {
 public:
  explicit RecordReader(std::string_view block) : block_(block) {}
  // The next tag, or 0 at the end of the block (or of a damaged one).
  char NextTag();
  RowFields ReadRow();
  CellFields ReadCell();
  ColumnFields ReadColumn();
  std::string_view ReadTabColour() { return Text(); }

 private:
  std::string_view Text();
  uint8_t Byte();
  uint32_t Number();
  std::string_view block_;
  size_t at_ = 0;
};

// Turns a worksheet part into records as it streams past. Only the tab
// colour, the column widths and the first sheetData are read; everything
// else of the part is passed over.
class SheetScanner : public XmlHandler {
 public:
  explicit SheetScanner(std::string& out) : out_(out) {}
  void StartElement(std::string_view name, const XmlAttributes& attributes) override;
  void EndElement(std::string_view name) override;
  void Characters(std::string_view text) override;

 private:
  std::string& out_;
  int depth_ = 0;
  bool sheetDataSeen_ = false, inSheetData_ = false, inRow_ = false, inCell_ = false;
  bool inSheetProperties_ = false, inColumns_ = false;
  CellFields cell_;
  std::string reference_, type_, style_, value_, formula_, inline_;
  int inlineDepth_ = 0, phoneticDepth_ = 0;
  std::string* collect_ = nullptr;
};

// Blocks of records from the parsing thread to the filling one, at most a
// few at a time so a slow consumer holds the parser back.
class RecordPipe {
 public:
  void Push(std::string block);
  void Close();
  // None once closed and drained.
  std::optional<std::string> Pop();

 private:
  static constexpr size_t kMaxBlocks = 4;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> blocks_;
  bool closed_ = false;
};

}  // namespace tablyx
