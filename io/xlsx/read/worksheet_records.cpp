/*
 * Packs the parts of a worksheet that the reader needs into compact byte records, reads them back,
 * and carries the blocks of records between two threads. SheetScanner receives XML events and
 * tracks the element depth and the section it is in. Row, column and tab colour records are
 * appended as their start elements arrive, while a cell's attributes and texts are gathered into
 * the scanner's own strings and appended when the cell closes. The Append functions write a tag,
 * flag bytes, 4-byte lengths and raw bytes, and RecordReader reads them back in exactly the same
 * field order, so both sides must change together. RecordPipe queues a few blocks at a time: Push
 * waits while the queue is full, and Pop waits until a block arrives or Close is called.
 */
#include "io/xlsx/read/worksheet_records.h"

#include <cstring>

#include "io/xlsx/read/file_texts.h"

namespace tablyx {

namespace {

// Appends by writing into space made once per record.
class RecordWriter {
 public:
  // Grows the output once, by the size the caller computed for the record; that size must count
  // every byte the record writes, because Byte and Number then write by index into the space made
  // here.
  RecordWriter(std::string& out, size_t size) : out_(out), at_(out.size()) { out.resize(at_ + size); }
  void Byte(char c) { out_[at_++] = c; }
  void Number(uint32_t n) {
    // The number is stored in the machine's own byte order, and RecordReader::Number copies it
    // back the same way, so a block is meant to be read within the same process.
    std::memcpy(&out_[at_], &n, 4);
    at_ += 4;
  }
  void Text(std::string_view text) {
    Number(static_cast<uint32_t>(text.size()));
    // The copy is skipped for an empty text, whose data pointer may be null.
    if (!text.empty()) std::memcpy(&out_[at_], text.data(), text.size());
    at_ += text.size();
  }

 private:
  std::string& out_;
  size_t at_;
};

// The depth at which each element of worksheet/sheetData/row/c/v stands; v
// shares its depth with the cell's f and is.
enum SheetDepth : int { kWorksheetDepth = 1, kSheetDataDepth, kRowDepth, kCellDepth, kCellPartDepth };

}  // namespace

void AppendRow(std::string& out, const RowFields& row) {
  // Two single bytes (the tag and hasHeight) plus three 4-byte lengths. For example, number "5",
  // height "15" and an empty hidden give 2 + 12 + 1 + 2 + 0 = 17 bytes.
  RecordWriter w(out, 2 + 12 + row.number.size() + row.height.size() + row.hidden.size());
  w.Byte(kRowRecord);
  w.Text(row.number);
  w.Byte(static_cast<char>(row.hasHeight));
  w.Text(row.height);
  w.Text(row.hidden);
}

void AppendColumn(std::string& out, const ColumnFields& column) {
  // One tag byte plus four 4-byte length prefixes, then the four texts.
  RecordWriter w(out, 1 + 16 + column.min.size() + column.max.size() + column.width.size() + column.hidden.size());
  w.Byte(kColumnRecord);
  w.Text(column.min);
  w.Text(column.max);
  w.Text(column.width);
  w.Text(column.hidden);
}

void AppendTabColour(std::string& out, std::string_view rgb) {
  RecordWriter w(out, 1 + 4 + rgb.size());
  w.Byte(kTabColourRecord);
  w.Text(rgb);
}

void AppendCell(std::string& out, const CellFields& cell) {
  // Two single bytes (the tag and the flags) plus seven 4-byte numbers: the six text lengths and
  // the shared formula index.
  RecordWriter w(out, 2 + 4 * 7 + cell.reference.size() + cell.type.size() + cell.style.size() +
                          cell.value.size() + cell.formula.size() + cell.inlineText.size());
  w.Byte(kCellRecord);
  w.Text(cell.reference);
  w.Text(cell.type);
  // One bit per boolean. ReadCell tests the same masks, so a bit's meaning must match on both
  // sides.
  uint8_t flags = (cell.styled ? 1 : 0) | (cell.hasValue ? 2 : 0) | (cell.hasFormula ? 4 : 0) |
                  (cell.hasInline ? 8 : 0) | (cell.sharedFormula ? 16 : 0) | (cell.hasSharedIndex ? 32 : 0);
  w.Byte(static_cast<char>(flags));
  w.Text(cell.style);
  w.Number(cell.sharedIndex);
  w.Text(cell.value);
  w.Text(cell.formula);
  w.Text(cell.inlineText);
}

char RecordReader::NextTag() { return at_ < block_.size() ? block_[at_++] : 0; }

uint8_t RecordReader::Byte() { return at_ < block_.size() ? static_cast<uint8_t>(block_[at_++]) : 0; }

uint32_t RecordReader::Number() {
  uint32_t n = 0;
  // With fewer than 4 bytes left, this returns 0 and moves to the end of the block, so a cut-off
  // block yields empty fields and then a 0 tag. Because at_ never passes the block's size, the
  // subtraction cannot wrap.
  if (block_.size() - at_ >= 4) std::memcpy(&n, block_.data() + at_, 4);
  at_ += 4;
  if (at_ > block_.size()) at_ = block_.size();
  return n;
}

std::string_view RecordReader::Text() {
  uint32_t length = Number();
  // A length that runs past the block is cut to what remains, so a damaged record gives a shorter
  // view rather than reading beyond the block. The views point into the block and last only as
  // long as it does.
  if (length > block_.size() - at_) length = static_cast<uint32_t>(block_.size() - at_);
  std::string_view text = block_.substr(at_, length);
  at_ += length;
  return text;
}

RowFields RecordReader::ReadRow() {
  RowFields row;
  row.number = Text();
  row.hasHeight = Byte() != 0;
  row.height = Text();
  row.hidden = Text();
  return row;
}

ColumnFields RecordReader::ReadColumn() {
  ColumnFields column;
  column.min = Text();
  column.max = Text();
  column.width = Text();
  column.hidden = Text();
  return column;
}

CellFields RecordReader::ReadCell() {
  CellFields cell;
  cell.reference = Text();
  cell.type = Text();
  uint8_t flags = Byte();
  cell.styled = flags & 1;
  cell.hasValue = flags & 2;
  cell.hasFormula = flags & 4;
  cell.hasInline = flags & 8;
  cell.sharedFormula = flags & 16;
  cell.hasSharedIndex = flags & 32;
  cell.style = Text();
  cell.sharedIndex = Number();
  cell.value = Text();
  cell.formula = Text();
  cell.inlineText = Text();
  return cell;
}

void SheetScanner::StartElement(std::string_view name, const XmlAttributes& attributes) {
  // The depth is raised for every element, including those passed over, so that it stays in step
  // with the decrement in EndElement.
  ++depth_;
  switch (depth_) {
    case kSheetDataDepth:
      // Only the first sheetData is read; a later one at this depth is ignored because
      // sheetDataSeen_ stays set.
      if (name == "sheetData" && !sheetDataSeen_) inSheetData_ = sheetDataSeen_ = true;
      else if (name == "sheetPr") inSheetProperties_ = true;
      else if (name == "cols") inColumns_ = true;
      return;
    case kRowDepth: {
      if (inSheetProperties_ && name == "tabColor") {
        AppendTabColour(out_, attributes.Get("rgb"));
        return;
      }
      if (inColumns_ && name == "col") {
        AppendColumn(out_, {attributes.Get("min"), attributes.Get("max"), attributes.Get("width"),
                            attributes.Get("hidden")});
        return;
      }
      // A row counts only directly inside the sheetData being read, so a row element elsewhere is
      // passed over.
      if (!inSheetData_ || name != "row") return;
      inRow_ = true;
      RowFields row;
      attributes.ForEach([&](std::string_view key, std::string_view value) {
        // A present ht sets hasHeight even when its text is empty.
        if (key == "r") row.number = value;
        else if (key == "ht") row.height = value, row.hasHeight = true;
        else if (key == "hidden") row.hidden = value;
      });
      AppendRow(out_, row);
      return;
    }
    case kCellDepth:
      if (!inRow_ || name != "c") return;
      inCell_ = true;
      // Cell state is reset for each cell. The strings are cleared rather than replaced, so their
      // storage is reused from cell to cell.
      cell_ = CellFields{};
      reference_.clear();
      type_.clear();
      style_.clear();
      attributes.ForEach([&](std::string_view key, std::string_view value) {
        // Only one-letter attributes are looked at, so longer names that start with r, t or s are
        // passed over.
        if (key.size() != 1) return;
        if (key[0] == 'r') reference_ = value;
        else if (key[0] == 't') type_ = value;
        else if (key[0] == 's') style_ = value, cell_.styled = true;
      });
      // Any inline or phonetic state left from the previous cell is dropped.
      inlineDepth_ = phoneticDepth_ = 0;
      return;
    case kCellPartDepth:
      if (!inCell_) return;
      if (name == "v") {
        cell_.hasValue = true;
        value_.clear();
        collect_ = &value_;
      } else if (name == "f") {
        cell_.hasFormula = true;
        formula_.clear();
        collect_ = &formula_;
        // hasSharedIndex records whether ParseIndex accepted the si text into sharedIndex.
        cell_.sharedFormula = attributes.Get("t") == "shared";
        cell_.hasSharedIndex = ParseIndex(attributes.Get("si"), cell_.sharedIndex);
      } else if (name == "is") {
        cell_.hasInline = true;
        inline_.clear();
        // Remembers the depth of is, so that deeper elements are known to be inside it and
        // EndElement can tell when it closes.
        inlineDepth_ = depth_;
      }
      return;
    default:
      // Inside an inline string: the text of a plain t and of every run's t,
      // without phonetic hints.
      if (!inCell_ || inlineDepth_ == 0 || phoneticDepth_ != 0) return;
      // Inside rPh every deeper element returns early, so phonetic t texts are not collected. A t
      // directly under is and a t under a run both reach this point.
      if (name == "rPh") phoneticDepth_ = depth_;
      else if (name == "t") collect_ = &inline_;
      return;
  }
}

void SheetScanner::EndElement(std::string_view) {
  // Collection stops at every end tag, so text that follows a closed v, f or t, such as whitespace
  // before a run's end, is not gathered.
  collect_ = nullptr;
  if (depth_ == phoneticDepth_) phoneticDepth_ = 0;
  if (depth_ == inlineDepth_) inlineDepth_ = 0;
  if (depth_ == kCellDepth && inCell_) {
    inCell_ = false;
    // The texts are copied into the record by AppendCell, so the scanner's strings can be reused
    // for the next cell.
    cell_.reference = reference_;
    cell_.type = type_;
    cell_.style = style_;
    // A missing v, f or is gives an empty view, even if the string still holds text from an
    // earlier cell.
    cell_.value = cell_.hasValue ? std::string_view(value_) : std::string_view();
    cell_.formula = cell_.hasFormula ? std::string_view(formula_) : std::string_view();
    cell_.inlineText = cell_.hasInline ? std::string_view(inline_) : std::string_view();
    AppendCell(out_, cell_);
  }
  if (depth_ == kRowDepth) inRow_ = false;
  // The end of any child of worksheet closes all three sections. This covers sheetPr and cols as
  // well as sheetData.
  if (depth_ == kSheetDataDepth) inSheetData_ = inSheetProperties_ = inColumns_ = false;
  --depth_;
}

void SheetScanner::Characters(std::string_view text) {
  if (collect_) collect_->append(text);
}

void RecordPipe::Push(std::string block) {
  std::unique_lock lock(mutex_);
  // Waits while kMaxBlocks blocks are queued. notify_all is used because the producer and the
  // consumer wait on the same condition variable.
  changed_.wait(lock, [&] { return blocks_.size() < kMaxBlocks; });
  blocks_.push_back(std::move(block));
  changed_.notify_all();
}

void RecordPipe::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  changed_.notify_all();
}

std::optional<std::string> RecordPipe::Pop() {
  std::unique_lock lock(mutex_);
  // Blocks still queued after Close are handed out; nullopt comes only once the pipe is closed and
  // empty.
  changed_.wait(lock, [&] { return !blocks_.empty() || closed_; });
  if (blocks_.empty()) return std::nullopt;
  std::string block = std::move(blocks_.front());
  blocks_.pop_front();
  // Wakes a Push that is waiting for space.
  changed_.notify_all();
  return block;
}

}  // namespace tablyx
