#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "formula/language.h"
#include "formula/value.h"
#include "model/cell_style.h"
#include "model/dependant_list.h"

namespace tablyx {

class ExprNode;
class Row;
class Sheet;

class Cell {
 public:
  // A cell of a row; made only by Row::GetCell.
  Cell(Row* rowRecord, int32_t column);
  // A detached cell: belongs to no sheet and holds only a value.
  explicit Cell(ValuePtr value);
  ~Cell();
  Cell(const Cell&) = delete;
  Cell& operator=(const Cell&) = delete;

  // The text of the value, or "" when the cell holds none.
  std::string_view GetDisplayText() const;
  // The value, or the shared empty value when the cell holds none.
  const ValuePtr& GetValue() const;
  // The value as stored: none when the cell holds none.
  const ValuePtr& GetStoredValue() const { return value_; }
  // "=" and the formula in the interface language, or the content text.
  std::string GetContentText() const;
  // Sets what the user typed, in the interface language.
  void SetContent(std::string_view text);
  void SetContentIn(std::string_view text, Language language);

  void AddDependant(Cell* cell) { dependants_.Add(cell); }
  bool RemoveDependant(Cell* cell) { return dependants_.Remove(cell); }
  const DependantList& GetDependants() const { return dependants_; }
  // Re-evaluates the formula and brings every cell that depends on it up to date.
  void Recalculate();

  std::string GetAddress() const;
  // The cell's own style, made on first access for a change.
  CellStyle& GetStyle();
  // The style for looking: never makes one; the default until a change.
  const CellStyle& GetStyle() const { return style_ ? *style_ : DefaultStyle(); }
  // The line on one edge, shared with the neighbour on that side.
  BorderLine& GetBorder(Edge edge);
  BorderLine FindBorder(Edge edge) const;

  bool DependsOn(Cell& other);
  int32_t GetRow() const;
  int32_t GetColumn() const { return column_; }
  bool IsEmpty() const { return empty_; }
  bool HasFormula() const;
  // A formula of a file that this program cannot read: it shows "Syntax
  // Error" and keeps the file's text, which a save writes back unchanged.
  bool HasUnreadFormula() const;
  // Makes a formula that did not parse such a kept file formula, text "=" first.
  void KeepUnreadFormula(std::string_view text);
  // "=" and the formula in "EN", for the files.
  std::string GetStorageFormula() const;
  ExprNode* GetFormula() const;
  // The text of a formula that did not parse, or none.
  const std::string* GetUnparsedFormula() const;

  Sheet* GetSheet() const;
  Row* GetRowRecord() const { return rowRecord_; }
  bool IsDetached() const { return rowRecord_ == nullptr; }

  // Used by the formula engine.
  void SetValue(ValuePtr value) { value_ = std::move(value); }
  void SetEmpty(bool empty) { empty_ = empty; }
  // Stores a formula (may be none) with the text it was typed as.
  void SetFormula(std::unique_ptr<ExprNode> formula, std::string_view content);
  // Drops any formula and keeps the content as the value's text.
  void ClearFormula();
  std::unique_ptr<ExprNode> TakeFormula();
  // Per-cell scratch for graph walks of the formula engine.
  static constexpr uint8_t kPending = 1;     // evaluation deferred by an open batch
  static constexpr uint8_t kRefused = 4;     // its formula would close a cycle
  static constexpr uint8_t kRegistered = 8;  // it is among the dependants of what it reads
  static constexpr uint8_t kOnStack = 16;    // scratch for cycle searches
  static constexpr uint8_t kStored = 32;     // scratch: counts as entered during a batch's cycle check
  uint32_t mark = 0;
  uint8_t state = 0;

 private:
  struct FormulaPart;

  Row* rowRecord_;
  ValuePtr value_;
  std::unique_ptr<FormulaPart> formula_;  // only for cells typed with "="
  DependantList dependants_;
  std::unique_ptr<CellStyle> style_;  // most cells keep the default: none until changed
  int32_t column_;
  bool empty_ = true;
};

}  // namespace tablyx
