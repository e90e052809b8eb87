#include "formula/builtins.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "formula/function_table.h"
#include "formula/nodes.h"
#include "formula/references.h"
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

// The cell at a computed position, created when missing; none when the
// position lies off the sheet.
Cell* CellAt(Sheet& sheet, double row, double column) {
  row = Rounded(row);
  column = Rounded(column);
  if (!(row >= 1 && row <= kMaxIndex && column >= 0 && column <= kMaxIndex)) return nullptr;
  return &sheet.GetRow(static_cast<int32_t>(row)).GetCell(static_cast<int32_t>(column));
}

// The sum of the numbers of the list's cells and their count.
std::pair<double, int64_t> SumList(FunctionNode& call) {
  auto& list = static_cast<ListNode&>(call.GetArgument(0));
  double sum = 0;
  int64_t count = 0;
  list.ResetValues();
  while (list.HasNext()) {
    Cell* cell = list.NextValueCell();
    if (!cell) break;
    sum += cell->GetValue()->GetNumber();
    ++count;
  }
  return {sum, count};
}

// The extent of the cells an "r" argument walks, in rows or columns; the
// first cell is taken without asking whether there is one.
ValuePtr Extent(FunctionNode& call, bool columns) {
  ExprNode& node = call.GetArgument(0);
  node.Reset();
  Cell* first = node.Next();
  if (!first) return MakeNumber(0);
  auto coordinate = [columns](const Cell& cell) -> int64_t { return columns ? cell.GetColumn() : cell.GetRow(); };
  int64_t low = coordinate(*first), high = low;
  while (node.HasNext()) {
    Cell* cell = node.Next();
    if (!cell) break;
    low = std::min(low, coordinate(*cell));
    high = std::max(high, coordinate(*cell));
  }
  return MakeNumber(static_cast<double>(high - low + 1));
}

Cell* FirstCell(FunctionNode& call) {
  ExprNode& node = call.GetArgument(0);
  node.Reset();
  return node.Next();
}

ValuePtr ValueAt(Sheet& sheet, double row, double column) {
  Cell* cell = CellAt(sheet, row, column);
  return cell ? cell->GetValue() : nullptr;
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
  range.Reset();
  ValuePtr criterion = ArgumentValue(call, 1);
  std::string_view text = criterion->GetText();
  int64_t count = 0;
  while (range.HasNext()) {
    Cell* cell = range.NextValueCell();
    if (!cell) break;
    if (cell->GetValue()->GetText() == text) ++count;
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
  Cell* cell = FirstCell(call);
  return cell ? MakeNumber(cell->GetColumn() + 1.0) : nullptr;
}

ValuePtr Zeile(FunctionNode& call) {
  Cell* cell = FirstCell(call);
  return cell ? MakeNumber(cell->GetRow()) : nullptr;
}

ValuePtr Indirekt(FunctionNode& call) {
  ValuePtr name = ArgumentValue(call, 0);
  std::unique_ptr<ReferenceNode> reference = ParseReference(name->GetText(), call.GetSheet());
  return reference ? reference->Evaluate() : nullptr;
}

ValuePtr Index(FunctionNode& call) {
  Cell* first = FirstCell(call);
  double row = ArgumentNumber(call, 1);
  double column = ArgumentNumber(call, 2);
  if (!first) return nullptr;
  return ValueAt(call.GetSheet(), first->GetRow() + row - 1, first->GetColumn() + column - 1);
}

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
  int64_t first = horizontal ? firstColumn : firstRow;
  int64_t last = horizontal ? block.GetLastColumn() : block.GetLastRow();
  for (int64_t at = first; at <= last; ++at) {
    int32_t row = horizontal ? firstRow : static_cast<int32_t>(at);
    int32_t column = horizontal ? static_cast<int32_t>(at) : firstColumn;
    if (sheet.GetRow(row).GetCell(column).GetValue()->GetText() != key->GetText()) continue;
    return horizontal ? ValueAt(sheet, firstRow + offset - 1, static_cast<double>(at))
                      : ValueAt(sheet, static_cast<double>(at), firstColumn + offset - 1);
  }
  return nullptr;
}

ValuePtr Wverweis(FunctionNode& call) { return Lookup(call, true); }

ValuePtr Sverweis(FunctionNode& call) { return Lookup(call, false); }

}  // namespace tablyx
