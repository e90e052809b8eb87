#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formula/expr_node.h"
#include "formula/value.h"
#include "io/xlsx/read/styles.h"
#include "io/xlsx/read/worksheet_records.h"

namespace tablyx {

class Cell;
class EditBatch;
class Row;
class Sheet;

// Fills one sheet from the records of its worksheet part: row heights, hidden
// rows, cell formats, values and formulas. Formulas are entered in one batch
// and computed together by Finish.
class SheetReader {
 public:
  SheetReader(Sheet& sheet, const StyleSheet* styles, const std::vector<ValuePtr>* sharedStrings);
  ~SheetReader();
  SheetReader(const SheetReader&) = delete;
  SheetReader& operator=(const SheetReader&) = delete;

  // The sheet's tab colour as the file's ARGB hex text.
  void SetTabColour(std::string_view rgb);
  // The widths of a run of columns.
  void AddColumn(const ColumnFields& column);
  // A row starts; the cells that follow belong to it.
  void AddRow(const RowFields& row);
  void AddCell(const CellFields& cell);
  // Computes every formula read; the reader takes nothing more afterwards.
  void Finish();

 private:
  struct SharedFormula {
    std::string text;  // as stored, without "="
    int32_t column, row;
    std::unique_ptr<ExprNode> tree;  // parsed on first use by a follower
    bool parsed = false;
  };

  // The value of a text of the file, never a formula.
  ValuePtr TextValue(std::string_view text);
  void EnterFormula(Cell& cell, std::string_view formula);
  bool EnterSharedFollower(Cell& cell, uint32_t index, int32_t column);
  void SetPlainValue(Cell& cell, ValuePtr value);
  // date: the cell's format shows its number as a date.
  void SetValue(Cell& cell, const CellFields& fields, bool date);

  Sheet& sheet_;
  const StyleSheet* styles_;
  const std::vector<ValuePtr>* sharedStrings_;
  std::unique_ptr<EditBatch> batch_;
  std::unordered_map<uint32_t, SharedFormula> sharedFormulas_;
  bool linesApplied_ = false;  // whether any cell of this sheet got an edge line

  Row* row_ = nullptr;  // none before the first row and in a row that is skipped
  int32_t rowNumber_ = 0;
  int32_t column_ = -1;  // the column of the last cell of the row
};

}  // namespace tablyx
