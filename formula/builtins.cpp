#include "formula/builtins.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "formula/function_table.h"
#include "formula/nodes.h"
#include "formula/references.h"
#include "model/block.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

constexpr double kMaxIndex = std::numeric_limits<int32_t>::max();

// An argument that gives none counts as the empty value.
ValuePtr ArgumentValue(FunctionNode& call, size_t index) {
  ValuePtr value = call.GetArgument(index).Evaluate();
  return value ? value : EmptyValue();
}

double ArgumentNumber(FunctionNode& call, size_t index) { return ArgumentValue(call, index)->GetNumber(); }

// To the nearest whole number, halves to the even neighbour.
double Rounded(double x) { return std::nearbyint(x); }

int32_t RoundedInt32(double x) {
  if (std::isnan(x)) return 0;
  return static_cast<int32_t>(std::clamp(Rounded(x), -kMaxIndex - 1, kMaxIndex));
}

// The value at a computed position, without making a cell there; none when
// the position lies off the sheet.
ValuePtr ValueAt(Sheet& sheet, double row, double column) {
  row = Rounded(row);
  column = Rounded(column);
  if (!(row >= 1 && row <= kMaxIndex && column >= 0 && column <= kMaxIndex)) return nullptr;
  Cell* cell = sheet.FindCell(static_cast<int32_t>(column), static_cast<int32_t>(row));
  return cell ? cell->GetValue() : EmptyValue();
}

// Calls f(value) for every value a list gives, in order: each cell of a
// range (missing cells as the empty value), the value of any other item.
// Returns how many values there were. A range is read through the cells that
// exist; its missing cells add nothing to a sum but count.
template <class F>
int64_t ForEachListValue(ListNode& list, F&& f) {
  int64_t count = 0;
  for (size_t i = 0; i < list.GetCount(); ++i) {
    ExprNode& item = list.GetItem(i);
    if (IsRangeNode(item)) {
      auto& range = static_cast<RangeNode&>(item);
      Block block = range.GetWalkedBlock();
      ExistingCells cells(block);
      while (Cell* cell = cells.Next(range.GetSheet(), block)) f(*cell->GetValue());
      count += block.GetCellCount();
    } else {
      ValuePtr value = item.Evaluate();
      f(value ? *value : *EmptyValue());
      ++count;
    }
  }
  return count;
}

// The sum of the numbers of the list's values and their count.
std::pair<double, int64_t> SumList(FunctionNode& call) {
  double sum = 0;
  int64_t count =
      ForEachListValue(static_cast<ListNode&>(call.GetArgument(0)), [&](const Value& value) { sum += value.GetNumber(); });
  return {sum, count};
}

// The position of the first cell an "r" or "c" argument walks: a range's
// first corner, whether or not its walk passes any cell.
std::optional<std::pair<int32_t, int32_t>> FirstPosition(FunctionNode& call) {
  ExprNode& node = call.GetArgument(0);
  if (IsRangeNode(node)) {
    const RangeNode::Corner& first = static_cast<RangeNode&>(node).GetFirst();
    return std::pair{first.column, first.row};
  }
  if (IsReferenceNode(node)) {
    auto& reference = static_cast<ReferenceNode&>(node);
    return std::pair{reference.GetColumn(), reference.GetRow()};
  }
  node.Reset();
  Cell* cell = node.Next();
  if (!cell) return std::nullopt;
  return std::pair{cell->GetColumn(), cell->GetRow()};
}

// The extent of an "r" argument in rows or columns: that of the positions its
// walk passes, at least the first corner.
ValuePtr Extent(FunctionNode& call, bool columns) {
  ExprNode& node = call.GetArgument(0);
  if (!IsRangeNode(node)) return FirstPosition(call) ? MakeNumber(1) : MakeNumber(0);
  Block block = static_cast<RangeNode&>(node).GetWalkedBlock();
  if (block.IsEmpty()) return MakeNumber(1);
  int64_t extent = columns ? int64_t{block.lastColumn} - block.firstColumn : int64_t{block.lastRow} - block.firstRow;
  return MakeNumber(static_cast<double>(extent + 1));
}

}  // namespace

ValuePtr Summe(FunctionNode& call) { return MakeNumber(SumList(call).first); }

ValuePtr Wenn(FunctionNode& call) {
  ValuePtr condition = call.GetArgument(0).Evaluate();
  bool holds = condition && condition->GetNumber() == 1;
  return call.GetArgument(holds ? 1 : 2).Evaluate();
}

ValuePtr Zweifakultaet(FunctionNode& call) {
  double n = Rounded(ArgumentNumber(call, 0));
  if (std::isnan(n)) return MakeNumber(n);
  double product = 1;
  // Once the product overflows it stays infinite, so the loop ends early for
  // any huge n.
  for (double k = n; k >= 1 && !std::isinf(product); k -= 2) product *= k;
  return MakeNumber(product);
}

ValuePtr Zufallszahl(FunctionNode&) {
  constexpr int64_t kTop = 2147483647;
  return MakeNumber(static_cast<double>(DrawInteger(0, kTop)) / static_cast<double>(kTop));
}

ValuePtr Zufallsbereich(FunctionNode& call) {
  int32_t low = RoundedInt32(ArgumentNumber(call, 0));
  int32_t high = RoundedInt32(ArgumentNumber(call, 1));
  if (high < low) return MakeNumber(high);
  return MakeNumber(static_cast<double>(DrawInteger(low, high)));
}

ValuePtr Durchschnitt(FunctionNode& call) {
  auto [sum, count] = SumList(call);
  return MakeNumber(sum / static_cast<double>(count));
}

ValuePtr Zaehlenwenn(FunctionNode& call) {
  ExprNode& range = call.GetArgument(0);
  ValuePtr criterion = ArgumentValue(call, 1);
  std::string_view text = criterion->GetText();
  // A cursor of its own, not the node's walk: a read during the count may
  // evaluate this same formula again (for an earlier moment of a batch).
  int64_t count = 0;
  if (IsRangeNode(range)) {
    auto& node = static_cast<RangeNode&>(range);
    Block block = node.GetWalkedBlock();
    ExistingCells cells(block);
    int64_t existing = 0;
    while (Cell* cell = cells.Next(node.GetSheet(), block)) {
      ++existing;
      if (cell->GetValue()->GetText() == text) ++count;
    }
    // The cells the walk skips do not exist and hold the empty value.
    if (text == EmptyValue()->GetText()) count += block.GetCellCount() - existing;
  } else {
    ValuePtr value = range.Evaluate();
    if ((value ? value : EmptyValue())->GetText() == text) ++count;
  }
  return MakeNumber(static_cast<double>(count));
}

ValuePtr Wurzelpi(FunctionNode& call) {
  double x = ArgumentNumber(call, 0) * 3.141592653589793;
  return MakeNumber(x < 0 ? std::numeric_limits<double>::quiet_NaN() : std::pow(x, 0.5));
}

ValuePtr Wurzel(FunctionNode& call) {
  double x = ArgumentNumber(call, 0);
  return MakeNumber(x < 0 ? std::numeric_limits<double>::quiet_NaN() : std::pow(x, 0.5));
}

ValuePtr Vrunden(FunctionNode& call) {
  double x = ArgumentNumber(call, 0);
  double y = ArgumentNumber(call, 1);
  return MakeNumber(y * std::ceil(x / y));
}

namespace {
double Sign(double x) { return x == 0 ? 0 : x > 0 ? 1 : -1; }
}  // namespace

ValuePtr Vorzeichen(FunctionNode& call) { return MakeNumber(Sign(ArgumentNumber(call, 0))); }

ValuePtr Ungerade(FunctionNode& call) {
  double x = ArgumentNumber(call, 0);
  double m = std::ceil(std::fabs(x));
  // Beyond 2^53 every double is even and m + 1 is not representable.
  if (m < 9007199254740992.0) m = static_cast<double>(static_cast<int64_t>(m) | 1);
  return MakeNumber(m * Sign(x));
}

ValuePtr Spalten(FunctionNode& call) { return Extent(call, true); }

ValuePtr Zeilen(FunctionNode& call) { return Extent(call, false); }

ValuePtr Spalte(FunctionNode& call) {
  auto first = FirstPosition(call);
  return first ? MakeNumber(first->first + 1.0) : nullptr;
}

ValuePtr Zeile(FunctionNode& call) {
  auto first = FirstPosition(call);
  return first ? MakeNumber(first->second) : nullptr;
}

ValuePtr Indirekt(FunctionNode& call) {
  ValuePtr name = ArgumentValue(call, 0);
  std::unique_ptr<ReferenceNode> reference = ParseReference(name->GetText(), call.GetSheet());
  return reference ? reference->Evaluate() : nullptr;
}

ValuePtr Index(FunctionNode& call) {
  auto first = FirstPosition(call);
  double row = ArgumentNumber(call, 1);
  double column = ArgumentNumber(call, 2);
  if (!first) return nullptr;
  return ValueAt(call.GetSheet(), first->second + row - 1, first->first + column - 1);
}

namespace {

// The first position along a line of one row or one column whose value has
// the key's text. Missing cells hold the empty value, so only an empty key
// can stop at one, and then at the first of them.
std::optional<int64_t> FindInLine(const Sheet& sheet, const Block& line, std::string_view key, bool horizontal) {
  bool emptyKey = key == EmptyValue()->GetText();
  auto along = [horizontal](const Cell& cell) -> int64_t { return horizontal ? cell.GetColumn() : cell.GetRow(); };
  int64_t at = horizontal ? line.firstColumn : line.firstRow;
  int64_t end = horizontal ? line.lastColumn : line.lastRow;
  ExistingCells cells(line);
  while (Cell* cell = cells.Next(sheet, line)) {
    int64_t position = along(*cell);
    if (emptyKey && position > at) return at;
    if (cell->GetValue()->GetText() == key) return position;
    at = position + 1;
  }
  if (emptyKey && at <= end && !line.IsEmpty()) return at;
  return std::nullopt;
}

}  // namespace

// WVERWEIS searches the first row of the block left to right, SVERWEIS the
// first column top down; the offset counts across the other direction.
ValuePtr Lookup(FunctionNode& call, bool horizontal) {
  ValuePtr key = ArgumentValue(call, 0);
  ExprNode& table = call.GetArgument(1);
  double offset = ArgumentNumber(call, 2);
  if (!IsRangeNode(table)) return nullptr;
  CellRange& block = static_cast<RangeNode&>(table).GetCellRange();
  Sheet& sheet = call.GetSheet();
  int32_t firstRow = block.GetFirstRow(), firstColumn = block.GetFirstColumn();
  Block line = horizontal ? Block{firstColumn, firstRow, block.GetLastColumn(), firstRow}
                          : Block{firstColumn, firstRow, firstColumn, block.GetLastRow()};
  std::optional<int64_t> found = FindInLine(sheet, line, key->GetText(), horizontal);
  if (!found) return nullptr;
  double at = static_cast<double>(*found);
  return horizontal ? ValueAt(sheet, firstRow + offset - 1, at) : ValueAt(sheet, at, firstColumn + offset - 1);
}

ValuePtr Wverweis(FunctionNode& call) { return Lookup(call, true); }

ValuePtr Sverweis(FunctionNode& call) { return Lookup(call, false); }

}  // namespace tablyx
