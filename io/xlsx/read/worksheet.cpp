#include "io/xlsx/read/worksheet.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

#include "formula/date_serial.h"
#include "formula/parser.h"
#include "formula/recalculation.h"
#include "io/xlsx/read/file_texts.h"
#include "io/xlsx/read/formula_text_shift.h"
#include "io/xlsx/sheet_units.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

constexpr int32_t kLastPosition = std::numeric_limits<int32_t>::max();
constexpr double kMaxRowHeight = 100000;  // pixels; far beyond any screen

}  // namespace

SheetReader::SheetReader(Sheet& sheet, const StyleSheet* styles, const std::vector<ValuePtr>* sharedStrings)
    : sheet_(sheet), styles_(styles), sharedStrings_(sharedStrings), batch_(std::make_unique<EditBatch>(sheet)) {}

// Not while an exception unwinds (a load that ran out of memory): finishing
// could throw again and end the program; the batch then leaves its cells.
SheetReader::~SheetReader() {
  if (std::uncaught_exceptions() == 0) Finish();
}

void SheetReader::Finish() {
  if (!batch_) return;
  row_ = nullptr;
  sharedFormulas_.clear();
  batch_->Finish();
  batch_.reset();
}

void SheetReader::SetTabColour(std::string_view rgb) {
  // "FFRRGGBB", or "RRGGBB" without the alpha.
  if (rgb.size() == 8) rgb.remove_prefix(2);
  uint32_t value = 0;
  if (rgb.size() != 6 || rgb.front() == '-' || rgb.front() == '+') return;
  auto result = std::from_chars(rgb.data(), rgb.data() + rgb.size(), value, 16);
  if (result.ec != std::errc() || result.ptr != rgb.data() + rgb.size()) return;
  sheet_.SetTabColour(((value & 0xff) << 16) | (value & 0xff00) | ((value >> 16) & 0xff));
}

void SheetReader::AddColumn(const ColumnFields& fields) {
  uint32_t min = 0, max = 0;
  if (!ParseIndex(fields.min, min) || min < 1 || min > kLastFileColumn + 1) return;
  if (!ParseIndex(fields.max, max) || max < min) max = min;
  if (max > kLastFileColumn + 1) max = kLastFileColumn + 1;  // a whole row of columns at most
  double characters = 0;
  int pixels = kDefaultColumnWidth;
  if (IsTrue(fields.hidden)) pixels = 0;
  else if (ParseDecimal(fields.width, characters) && characters >= 0) pixels = CharactersToPixels(characters);
  if (pixels == kDefaultColumnWidth) return;
  for (uint32_t column = min; column <= max; ++column)
    sheet_.GetColumn(static_cast<int32_t>(column - 1)).SetWidth(pixels);
}

void SheetReader::AddRow(const RowFields& fields) {
  row_ = nullptr;
  if (!batch_) return;
  int32_t number = 0;
  if (!ParseRowNumber(fields.number, number)) {
    // A row without a number follows the one before it.
    if (rowNumber_ == kLastPosition) return;
    number = rowNumber_ + 1;
  }
  rowNumber_ = number;
  column_ = -1;
  row_ = &sheet_.GetRow(number);
  double points = 0;
  if (fields.hasHeight && !fields.height.empty() && ParseDecimal(fields.height, points) && points >= 0) {
    double pixels = std::nearbyint(points / 0.75);  // halves to even
    row_->SetHeight(static_cast<int>(pixels > kMaxRowHeight ? kMaxRowHeight : pixels));
  }
  if (IsTrue(fields.hidden)) row_->SetHeight(0);
}

void SheetReader::AddCell(const CellFields& fields) {
  if (!row_) return;
  int32_t column = 0;
  if (!ParseReferenceColumn(fields.reference, column)) {
    if (column_ == kLastPosition) return;
    column = column_ + 1;
  }
  column_ = column;
  Cell& cell = row_->GetCell(column);
  const CellFormat* format = styles_ ? styles_->FindFormat(fields.style, fields.styled) : nullptr;
  if (format) {
    bool lines = false;
    for (const BorderLine& line : format->edges) lines |= line != BorderLine{};
    ApplyCellFormat(cell, *format, linesApplied_);
    linesApplied_ |= lines;
  }

  // A formula wins over the value the file cached for it.
  if (fields.hasFormula && !fields.formula.empty()) {
    if (fields.sharedFormula && fields.hasSharedIndex)
      sharedFormulas_[fields.sharedIndex] = SharedFormula{std::string(fields.formula), column, rowNumber_, nullptr, false};
    EnterFormula(cell, fields.formula);
    return;
  }
  if (fields.hasFormula && fields.sharedFormula && fields.hasSharedIndex &&
      EnterSharedFollower(cell, fields.sharedIndex, column))
    return;
  SetValue(cell, fields, format && format->date);
}

void SheetReader::SetValue(Cell& cell, const CellFields& fields, bool date) {
  std::string_view type = fields.type;
  std::string_view value = fields.value;
  if (type == "s") {
    if (!fields.hasValue) return;
    uint32_t index = 0;
    if (sharedStrings_ && ParseIndex(value, index) && index < sharedStrings_->size())
      SetPlainValue(cell, (*sharedStrings_)[index]);
    else
      SetPlainValue(cell, EmptyValue());
  } else if (type == "inlineStr") {
    if (fields.hasInline) SetPlainValue(cell, TextValue(fields.inlineText));
    else if (fields.hasValue) SetPlainValue(cell, TextValue(value));
  } else if (type == "str" || type == "e") {
    if (fields.hasValue) SetPlainValue(cell, TextValue(value));
  } else if (type == "d") {
    DateTime date;
    if (fields.hasValue) SetPlainValue(cell, ParseIsoDate(value, date) ? MakeDate(date) : TextValue(value));
  } else if (type == "b") {
    if (!fields.hasValue) return;
    if (IsTrue(value)) SetPlainValue(cell, MakeValue("1"));
    else if (value == "0" || value == "false" || value == "FALSE") SetPlainValue(cell, MakeValue("0"));
    else SetPlainValue(cell, TextValue(value));
  } else {
    if (!fields.hasValue || value.empty()) return;
    double number = 0;
    if (!ParseDecimal(value, number)) {
      SetPlainValue(cell, TextValue(value));
      return;
    }
    DateTime day;
    if (date && SerialToDate(number + styles_->dateSerialOffset, day)) {
      SetPlainValue(cell, MakeDate(day));
      return;
    }
    std::string shown = FileNumberText(value, number);
    if (shown == value) {
      // Repeated numbers share one value, as typed ones do.
      ValuePtr typed = batch_->ValueOf(value);
      if (typed->GetKind() == ValueKind::Number && typed->GetNumber() == number) {
        SetPlainValue(cell, std::move(typed));
        return;
      }
    }
    SetPlainValue(cell, Value::Make(ValueKind::Number, shown, number));
  }
}

ValuePtr SheetReader::TextValue(std::string_view text) {
  if (HasEscapedCharacters(text)) return FileTextValue(DecodeEscapedCharacters(text));
  if (!text.empty() && text.front() == '=') return FileTextValue(text);
  return batch_->ValueOf(text);  // repeated words of a sheet share one value
}

void SheetReader::EnterFormula(Cell& cell, std::string_view formula) {
  std::string text = "=";
  text += NormaliseFileFormula(formula);
  SetContentIn(cell, text, Language::EN);
  if (cell.HasFormula()) return;
  // What this program cannot read is kept as the file wrote it, so that a
  // save gives it back to the programs that can.
  text.assign("=").append(formula);
  cell.KeepUnreadFormula(text);
}

bool SheetReader::EnterSharedFollower(Cell& cell, uint32_t index, int32_t column) {
  auto it = sharedFormulas_.find(index);
  if (it == sharedFormulas_.end()) return false;
  SharedFormula& master = it->second;
  if (!master.parsed) {
    master.parsed = true;
    master.tree = ParseFormula("=" + NormaliseFileFormula(master.text), sheet_, Language::EN);
  }
  int64_t columns = int64_t{column} - master.column;
  int64_t rows = int64_t{rowNumber_} - master.row;
  if (columns < std::numeric_limits<int32_t>::min() || columns > kLastPosition ||
      rows < std::numeric_limits<int32_t>::min() || rows > kLastPosition)
    return false;
  if (!master.tree) {
    // Does not parse here either; the text is kept as this cell repeats it.
    EnterFormula(cell, ShiftFormulaText(master.text, static_cast<int32_t>(columns), static_cast<int32_t>(rows)));
    return true;
  }
  std::unique_ptr<ExprNode> moved = master.tree->Shift(static_cast<int32_t>(columns), static_cast<int32_t>(rows));
  if (!moved) return false;
  SetFormulaIn(cell, std::move(moved));
  return true;
}

void SheetReader::SetPlainValue(Cell& cell, ValuePtr value) {
  // A text of the file is set as it is, never parsed as a formula; a cell
  // named twice drops the formula it got the first time.
  if (cell.HasFormula() || cell.GetFormula()) SetContentIn(cell, "", Language::EN);
  cell.ClearFormula();
  bool empty = value->GetText().empty();
  cell.SetValue(std::move(value));
  cell.SetEmpty(empty);
}

}  // namespace tablyx
