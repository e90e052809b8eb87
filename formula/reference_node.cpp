/*
 * Turns A1 reference tokens into ReferenceNode and RangeNode trees, prints them back and shifts
 * their relative parts. ReadReference splits a token into column letters and row digits.
 * ParseReference, after upper-casing, and MakeRange build on it, and MakeRange also refuses blocks
 * above RangeCellLimit. A ReferenceNode walk gives its single cell, looked up once and cached. A
 * RangeNode walk gives only the existing cells of its walked block, restarted by Reset. Shift
 * moves only the parts without '$', clamping them at the sheet's edges.
 */
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "formula/integer_value.h"
#include "formula/references.h"
#include "formula/upper_case.h"
#include "model/cell.h"
#include "model/column_letters.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

// Kept as int64 so it can be compared with the 64-bit sums of a shift and with the row that
// IntegerValue returns, without overflow.
constexpr int64_t kMaxIndex = std::numeric_limits<int32_t>::max();

void AppendCorner(std::string& out, int32_t column, int32_t row, bool columnAbsolute, bool rowAbsolute) {
  if (columnAbsolute) out += '$';
  out += ColumnLetters(column);
  if (rowAbsolute) out += '$';
  // A 32-bit row takes at most 11 characters with its sign, so 16 are always enough.
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, row);
  out.append(digits, end);
}

int32_t ShiftedColumn(int32_t column, bool absolute, int32_t by) {
  if (absolute) return column;
  int64_t moved = int64_t{column} + by;
  // Column 3 shifted by -5 gives moved -2, so it stops at 0; a column that is already negative
  // keeps its value.
  if (moved < 0) return std::min(column, 0);
  // Large moves stop at kMaxIndex, e.g. 2147483000 + 1000 gives 2147483647.
  return static_cast<int32_t>(std::min(moved, kMaxIndex));
}

int32_t ShiftedRow(int32_t row, bool absolute, int32_t by) {
  if (absolute) return row;
  int64_t moved = int64_t{row} + by;
  // Rows start at 1: row 5 shifted by -10 stops at 1, and a row already below 1 keeps its value.
  if (moved < 1) return std::min(row, 1);
  return static_cast<int32_t>(std::min(moved, kMaxIndex));
}

}  // namespace

bool ReadReference(std::string_view token, RangeNode::Corner& corner) {
  size_t start = 0;
  corner.columnAbsolute = !token.empty() && token[0] == '$';
  if (corner.columnAbsolute) start = 1;
  size_t stop = start;
  while (stop < token.size() && token[stop] != '$' && (token[stop] < '0' || token[stop] > '9')) ++stop;
  // A token made only of letters, with no row part, is refused, and so is one that begins with a
  // digit.
  if (stop == token.size() || stop == 0) return false;
  corner.rowAbsolute = token[stop] == '$';
  std::optional<int32_t> column = ColumnIndex(token.substr(start, stop - start));
  if (!column) return false;
  // The row's digits begin after the '$' that marks the row as absolute, when there is one.
  int64_t row = IntegerValue(token.substr(corner.rowAbsolute ? stop + 1 : stop));
  // A row that does not fit 32 bits is refused before the narrowing cast below.
  if (row < std::numeric_limits<int32_t>::min() || row > kMaxIndex) return false;
  corner.column = *column;
  corner.row = static_cast<int32_t>(row);
  return true;
}

std::unique_ptr<ReferenceNode> ParseReference(std::string_view token, Sheet& sheet) {
  RangeNode::Corner corner;
  // Upper-casing first makes "b7" read as B7; MakeRange leaves this step to its caller.
  if (!ReadReference(UpperCase(token), corner)) return nullptr;
  return std::make_unique<ReferenceNode>(sheet, corner.column, corner.row, corner.columnAbsolute,
                                         corner.rowAbsolute);
}

ReferenceNode::ReferenceNode(Sheet& sheet, int32_t column, int32_t row, bool columnAbsolute, bool rowAbsolute)
    : sheet_(&sheet), column_(column), row_(row), columnAbsolute_(columnAbsolute), rowAbsolute_(rowAbsolute) {}

Cell& ReferenceNode::GetCell() {
  // Looked up only on the first call; cells live as long as their sheet, so the pointer stays
  // valid.
  if (!cell_) cell_ = &sheet_->GetRow(row_).GetCell(column_);
  return *cell_;
}

ValuePtr ReferenceNode::Evaluate() { return GetCell().GetValue(); }

Cell* ReferenceNode::Next() {
  // Clearing the flag makes each walk give the one cell exactly once, until Reset sets it again.
  pending_ = false;
  return &GetCell();
}

std::string ReferenceNode::ToText(Language language) const {
  std::string out;
  AppendText(out, language);
  return out;
}

void ReferenceNode::AppendText(std::string& out, Language) const {
  AppendCorner(out, column_, row_, columnAbsolute_, rowAbsolute_);
}

std::unique_ptr<ExprNode> ReferenceNode::Shift(int32_t columns, int32_t rows) const {
  return std::make_unique<ReferenceNode>(*sheet_, ShiftedColumn(column_, columnAbsolute_, columns),
                                         ShiftedRow(row_, rowAbsolute_, rows), columnAbsolute_, rowAbsolute_);
}

// ---------------------------------------------------------------------------

std::unique_ptr<RangeNode> MakeRange(std::string_view first, std::string_view second, Sheet& sheet) {
  RangeNode::Corner a, b;
  if (!ReadReference(first, a) || !ReadReference(second, b)) return nullptr;
  auto range = std::make_unique<RangeNode>(sheet, a, b);
  // The size counts the whole rectangle in any corner order: A1:D2 gives 2 rows × 4 columns = 8.
  if (range->GetBlockSize() > RangeCellLimit()) return nullptr;
  return range;
}

RangeNode::RangeNode(Sheet& sheet, const Corner& first, const Corner& last)
    : sheet_(&sheet), first_(first), last_(last) {}

RangeNode::~RangeNode() = default;

int64_t RangeNode::GetBlockSize() const {
  // Each side is below 2^32, so the product fits.
  uint64_t rows = static_cast<uint64_t>(std::abs(int64_t{last_.row} - first_.row)) + 1;
  uint64_t columns = static_cast<uint64_t>(std::abs(int64_t{last_.column} - first_.column)) + 1;
  uint64_t cells = rows * columns;
  return cells > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(cells);
}

Block RangeNode::GetWalkedBlock() const {
  // Rows are not reordered, so B5:A1 walks column B from row 5 down to row 1, which is no row at
  // all.
  return Block{first_.column, first_.row, std::max(first_.column, last_.column), last_.row};
}

void RangeNode::Reset() {
  Block block = GetWalkedBlock();
  walk_ = ExistingCells(block);
  // The first cell is fetched ahead of time, so HasNext only has to test next_.
  next_ = walk_.Next(*sheet_, block);
}

Cell* RangeNode::Next() {
  Cell* cell = next_;
  // Returns the cell fetched ahead and fetches the following one, so the walk stays one cell
  // ahead.
  if (cell) next_ = walk_.Next(*sheet_, GetWalkedBlock());
  return cell;
}

CellRange& RangeNode::GetCellRange() {
  // Built on first request and then kept for later calls.
  if (!block_) block_ = std::make_unique<CellRange>(*sheet_, first_.column, first_.row, last_.column, last_.row);
  return *block_;
}

std::string RangeNode::ToText(Language language) const {
  std::string out;
  AppendText(out, language);
  return out;
}

void RangeNode::AppendText(std::string& out, Language) const {
  AppendCorner(out, first_.column, first_.row, first_.columnAbsolute, first_.rowAbsolute);
  out += ':';
  AppendCorner(out, last_.column, last_.row, last_.columnAbsolute, last_.rowAbsolute);
}

std::unique_ptr<ExprNode> RangeNode::Shift(int32_t columns, int32_t rows) const {
  // Each corner is shifted on its own, and its absolute parts stay where they are.
  auto moved = [&](const Corner& c) {
    return Corner{ShiftedColumn(c.column, c.columnAbsolute, columns), ShiftedRow(c.row, c.rowAbsolute, rows),
                  c.columnAbsolute, c.rowAbsolute};
  };
  return std::make_unique<RangeNode>(*sheet_, moved(first_), moved(last_));
}

bool IsRangeNode(const ExprNode& node) { return node.GetKind() == ExprNode::Kind::Range; }
bool IsReferenceNode(const ExprNode& node) { return node.GetKind() == ExprNode::Kind::Reference; }

}  // namespace tablyx
