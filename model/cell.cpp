/*
 * Implements the cell's accessors and hands evaluation, content parsing, recalculation and
 * dependency checks to the formula engine's free functions of the same names. A cell with a
 * formula owns a FormulaPart. That part holds either a parsed tree, or the text that did not
 * parse, which may be marked as a kept file formula in EN. The tree is rendered in the sheet's
 * language for the user and in EN for files. Value reads first let a deferred or in-batch
 * evaluation take over.
 */
#include "model/cell.h"

#include "formula/expr_node.h"
#include "formula/recalculation.h"
#include "model/address.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

// In practice a tree and the unread mark do not coexist: SetFormula clears unread, and
// KeepUnreadFormula sets it only when no tree exists.
struct Cell::FormulaPart {
  std::string content;  // the text as typed, kept when it does not parse
  std::unique_ptr<ExprNode> tree;
  bool unread = false;  // content is a file's formula in "EN", not typed text
};

Cell::Cell(Row* rowRecord, int32_t column) : rowRecord_(rowRecord), column_(column) {}

Cell::Cell(ValuePtr value) : rowRecord_(nullptr), value_(std::move(value)), column_(0) {}

Cell::~Cell() = default;

std::string_view Cell::GetDisplayText() const {
  // A cell whose evaluation an open batch deferred is evaluated first, so the text comes from its
  // current value; the const_cast is needed because that evaluation writes the value.
  if (state & kPending) EvaluateDeferred(const_cast<Cell&>(*this));
  const ValuePtr& value = value_;
  return value ? value->GetText() : std::string_view();
}

const ValuePtr& Cell::GetValue() const {
  if ((state & kPending) || readingAsEntered) [[unlikely]] {
    // During a batch the engine may supply a value of its own; a null result falls through to the
    // stored value.
    if (const ValuePtr* earlier = ReadInBatch(const_cast<Cell&>(*this))) return *earlier;
  }
  // The result is never a reference to a null pointer: a cell with no value yields the shared
  // empty value.
  return value_ ? value_ : EmptyValue();
}

std::string Cell::GetContentText() const {
  if (formula_) {
    if (formula_->tree) {
      // Detached cells have no sheet, so their formula is rendered in DE.
      Language language = rowRecord_ ? GetSheet()->GetLanguage() : Language::DE;
      return "=" + formula_->tree->ToText(language);
    }
    // A formula that did not parse shows exactly as stored: the typed text, or the file's text for
    // a kept unread formula.
    return formula_->content;
  }
  return std::string(GetDisplayText());
}

void Cell::SetContent(std::string_view text) {
  SetContentIn(text, rowRecord_ ? GetSheet()->GetLanguage() : Language::DE);
}

void Cell::SetContentIn(std::string_view text, Language language) { tablyx::SetContentIn(*this, text, language); }

void Cell::Recalculate() { tablyx::Recalculate(*this); }

CellStyle& Cell::GetStyle() {
  // Created only here, so reading through the const overload never allocates.
  if (!style_) style_ = std::make_unique<CellStyle>(NewStyle());
  return *style_;
}

std::string Cell::GetAddress() const { return AddressText(column_, GetRow()); }

BorderLine& Cell::GetBorder(Edge edge) { return GetSheet()->GetEdge(edge, column_, GetRow()); }

BorderLine Cell::FindBorder(Edge edge) const {
  // A detached cell has no neighbours, so it reports the default line, style 0 (none).
  if (!rowRecord_) return BorderLine{};
  return GetSheet()->FindEdge(edge, column_, GetRow());
}

bool Cell::DependsOn(Cell& other) { return tablyx::DependsOn(*this, other); }

int32_t Cell::GetRow() const { return rowRecord_ ? rowRecord_->GetIndex() : 0; }

bool Cell::HasFormula() const { return formula_ && formula_->tree; }

bool Cell::HasUnreadFormula() const { return formula_ && !formula_->tree && formula_->unread; }

void Cell::KeepUnreadFormula(std::string_view text) {
  // Only a formula that did not parse can become a kept file formula; a cell without a formula
  // part, or with a tree, is left as it is.
  if (!formula_ || formula_->tree) return;
  formula_->content.assign(text);
  formula_->unread = true;
}

std::string Cell::GetStorageFormula() const {
  if (HasFormula()) return "=" + formula_->tree->ToText(Language::EN);
  // Text that did not parse and is not marked unread is not written as a formula: the result is
  // the empty string.
  return HasUnreadFormula() ? formula_->content : std::string();
}

ExprNode* Cell::GetFormula() const { return formula_ ? formula_->tree.get() : nullptr; }

const std::string* Cell::GetUnparsedFormula() const {
  return formula_ && !formula_->tree ? &formula_->content : nullptr;
}

Sheet* Cell::GetSheet() const { return rowRecord_ ? rowRecord_->GetSheet() : nullptr; }

void Cell::SetFormula(std::unique_ptr<ExprNode> formula, std::string_view content) {
  // An existing part is reused; unread is reset because the content is now typed text, even when
  // the tree passed in is null.
  if (!formula_) formula_ = std::make_unique<FormulaPart>();
  formula_->content.assign(content);
  formula_->tree = std::move(formula);
  formula_->unread = false;
}

void Cell::ClearFormula() { formula_.reset(); }

std::unique_ptr<ExprNode> Cell::TakeFormula() {
  // The part is kept, so after the move the cell reports its content through GetUnparsedFormula.
  return formula_ ? std::move(formula_->tree) : nullptr;
}

}  // namespace tablyx
