#include "io/text/text_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "formula/recalculation.h"
#include "io/text/utf8_repair.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

ssize_t MemorySource::Read(char* buffer, size_t size) {
  size_t n = std::min({size, piece_, bytes_.size()});
  if (n) std::memcpy(buffer, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return static_cast<ssize_t>(n);
}

namespace {

// The text of a CSV field that starts with a double quote. Up to the closing
// quote, a doubled quote stands for one; whatever follows the closing quote up
// to the separator is kept as it stands. A quote that is never closed runs to
// the end of the field.
std::string_view Unquote(std::string_view raw, std::string& scratch) {
  std::string_view body = raw.substr(1);
  size_t quote = body.find('"');
  if (quote == std::string_view::npos) return body;
  if (quote + 1 == body.size()) return body.substr(0, quote);
  scratch.clear();
  size_t i = 0;
  for (;;) {
    quote = body.find('"', i);
    if (quote == std::string_view::npos) {
      scratch.append(body.substr(i));
      break;
    }
    scratch.append(body.substr(i, quote - i));
    if (quote + 1 < body.size() && body[quote + 1] == '"') {
      scratch.push_back('"');
      i = quote + 2;
      continue;
    }
    scratch.append(body.substr(quote + 1));
    break;
  }
  return scratch;
}

// Puts the fields into the sheet: one row per record, columns from 0.
class FieldSink {
 public:
  FieldSink(Sheet& sheet, bool csv) : sheet_(sheet), csv_(csv) {}

  // False once the sheet has no further row number.
  bool BeginRecord() {
    if (rowNumber_ == INT32_MAX) return false;
    row_ = &sheet_.GetRow(++rowNumber_);
    column_ = 0;
    return true;
  }

  void Field(const char* data, size_t size) {
    if (column_ > INT32_MAX) return;
    std::string_view text(data, size);
    if (csv_ && size > 0 && data[0] == '"') text = Unquote(text, unquoted_);
    if (!IsValidUtf8(text)) {
      RepairUtf8(text, repaired_);
      text = repaired_;
    }
    row_->GetCell(static_cast<int32_t>(column_++)).SetContent(text);
  }

 private:
  Sheet& sheet_;
  bool csv_;
  Row* row_ = nullptr;
  int32_t rowNumber_ = 0;
  int64_t column_ = 0;
  std::string unquoted_;
  std::string repaired_;
};

enum class State {
  RecordStart,  // before the first byte of a line
  AfterCr,      // a line ended at CR: an LF right after it belongs to it
  FieldStart,   // after a separator
  Unquoted,     // inside a field, or after the closing quote of a quoted one
  Quoted,       // inside double quotes
  QuoteSeen,    // just after a quote inside double quotes: doubled or closing
};

bool InsideField(State state) {
  return state == State::Unquoted || state == State::Quoted || state == State::QuoteSeen;
}

}  // namespace

bool ReadTextTable(ByteSource& source, TextFormat format, Sheet& sheet, size_t chunk, size_t maxField) {
  const bool csv = format == TextFormat::Csv;
  const char separator = SeparatorOf(format);
  std::array<bool, 256> special{};
  special[static_cast<unsigned char>(separator)] = special['\r'] = special['\n'] = true;

  EditBatch batch(sheet);
  FieldSink sink(sheet, csv);

  size_t capacity = std::max<size_t>(chunk, 16);
  std::unique_ptr<char[]> buffer(new char[capacity]);
  size_t end = 0;  // bytes in the buffer
  size_t pos = 0;  // the next byte to look at
  size_t fieldStart = 0;
  bool eof = false;
  bool failed = false;
  bool tooLong = false;

  auto fill = [&]() {
    ssize_t n = source.Read(buffer.get() + end, capacity - end);
    if (n < 0) {
      failed = eof = true;
    } else if (n == 0) {
      eof = true;
    } else {
      end += static_cast<size_t>(n);
    }
  };

  // Files from other programs often begin with a byte-order mark; it is no
  // part of the first cell.
  while (end < 3 && !eof) fill();
  if (end >= 3 && std::memcmp(buffer.get(), "\xEF\xBB\xBF", 3) == 0) pos = 3;

  State state = State::RecordStart;
  bool full = false;
  while (!full && !tooLong) {
    if (pos == end) {
      if (eof) break;
      // Keep only the unfinished field; everything before it is in the sheet.
      size_t keep = InsideField(state) ? fieldStart : pos;
      end -= keep;
      std::memmove(buffer.get(), buffer.get() + keep, end);
      pos -= keep;
      fieldStart -= std::min(fieldStart, keep);
      if (InsideField(state) && end - fieldStart > maxField) {
        failed = tooLong = true;
        break;
      }
      if (capacity - end < capacity / 2) {
        capacity *= 2;
        std::unique_ptr<char[]> larger(new char[capacity]);
        std::memcpy(larger.get(), buffer.get(), end);
        buffer = std::move(larger);
      }
      fill();
      continue;
    }
    const char* data = buffer.get();
    switch (state) {
      case State::AfterCr:
        if (data[pos] == '\n') ++pos;
        state = State::RecordStart;
        break;
      case State::RecordStart:
        if (!sink.BeginRecord()) {
          full = true;
          break;
        }
        state = State::FieldStart;
        [[fallthrough]];
      case State::FieldStart:
        fieldStart = pos;
        if (csv && data[pos] == '"') {
          ++pos;
          state = State::Quoted;
          break;
        }
        state = State::Unquoted;
        [[fallthrough]];
      case State::Unquoted: {
        const char* p = data + pos;
        const char* stop = data + end;
        while (p < stop && !special[static_cast<unsigned char>(*p)]) ++p;
        pos = static_cast<size_t>(p - data);
        if (p == stop) break;
        if (pos - fieldStart > maxField) {
          failed = tooLong = true;
          break;
        }
        sink.Field(data + fieldStart, pos - fieldStart);
        ++pos;
        if (*p == separator) {
          state = State::FieldStart;
        } else {
          state = *p == '\r' ? State::AfterCr : State::RecordStart;
        }
        break;
      }
      case State::Quoted: {
        const void* quote = std::memchr(data + pos, '"', end - pos);
        if (!quote) {
          pos = end;
          break;
        }
        pos = static_cast<size_t>(static_cast<const char*>(quote) - data) + 1;
        state = State::QuoteSeen;
        break;
      }
      case State::QuoteSeen:
        if (data[pos] == '"') {
          ++pos;
          state = State::Quoted;
        } else {
          state = State::Unquoted;
        }
        break;
    }
  }

  // The last line may have no line end; after a separator an empty field ends it.
  if (!full && !tooLong) {
    if (state == State::FieldStart) {
      sink.Field(nullptr, 0);
    } else if (InsideField(state) && end - fieldStart > maxField) {
      failed = tooLong = true;
    } else if (InsideField(state)) {
      sink.Field(buffer.get() + fieldStart, end - fieldStart);
    }
  }
  int reason = tooLong ? EFBIG : errno;
  batch.Finish();
  errno = reason;
  return !failed;
}

}  // namespace tablyx
