/*
 * Keeps a sheet's rows, columns and cells in sparse indexes; the Get methods create records on
 * demand, while the Find methods, GetRowHeight and FindColumnWidth only look and fall back to
 * defaults. It also holds the selection, whose first corner gives the active cell, and the text of
 * an edit in progress with a reference built from an anchor and an end cell. It further holds the
 * pictures in drawing order with a cursor for walking them, and border lines in two maps keyed by
 * column and row.
 */
#include "model/sheet.h"

#include <algorithm>

#include "model/auto_filter.h"
#include "model/picture.h"

namespace tablyx {
namespace {

// The column goes through uint32 into the high 32 bits, so negative columns give distinct keys;
// the row fills the low bits.
uint64_t EdgeKey(int32_t column, uint32_t row) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32) | row;
}

}  // namespace

// Even looking up an existing cell marks the row non-blank and raises lastColumn_.
Cell& Row::GetCell(int32_t column) {
  blank_ = false;
  if (column > lastColumn_) lastColumn_ = column;
  if (Cell* cell = cells_.Find(column)) return *cell;
  Cell& cell = sheet_->CreateCell(*this, column);
  cells_.Insert(column, &cell);
  return cell;
}

std::string Row::GetCellContentText(int32_t column) const {
  Cell* cell = cells_.Find(column);
  return cell ? cell->GetContentText() : std::string();
}

std::string_view Row::GetCellDisplayText(int32_t column) const {
  Cell* cell = cells_.Find(column);
  return cell ? cell->GetDisplayText() : std::string_view();
}

Sheet::Sheet(ModelObserver* window) : window_(window), selection_(std::make_unique<CellAddress>(*this, 0, 1)) {}

Sheet::~Sheet() = default;

Cell& Sheet::CreateCell(Row& row, int32_t column) { return cells_.Create(&row, column); }

// Any call raises lastRow_, including a CellRange walk fetching the row after its block.
Row& Sheet::GetRow(int32_t row) {
  if (row > lastRow_) lastRow_ = row;
  if (Row* record = rows_.Find(row)) return *record;
  Row& record = rowStore_.Create(this, row);
  rows_.Insert(row, &record);
  return record;
}

Column& Sheet::GetColumn(int32_t column) {
  if (Column* record = columns_.Find(column)) return *record;
  columnStore_.push_back(std::make_unique<Column>(column));
  columns_.Insert(column, columnStore_.back().get());
  return *columnStore_.back();
}

int Sheet::GetRowHeight(int32_t row) const {
  Row* record = rows_.Find(row);
  return record ? record->GetHeight() : kDefaultRowHeight;
}

int Sheet::FindColumnWidth(int32_t column) const {
  Column* record = columns_.Find(column);
  return record ? record->GetWidth() : kDefaultColumnWidth;
}

Cell* Sheet::FindCell(int32_t column, int32_t row) const {
  Row* record = rows_.Find(row);
  return record ? record->FindCell(column) : nullptr;
}

Cell* Sheet::GetActiveCell() {
  int32_t row = selection_->GetFirstRow();
  int32_t column = selection_->GetFirstColumn();
  // Inside the auto filter, the filter supplies the cell for that position; elsewhere the cell is
  // created when missing.
  if (autoFilter_ && autoFilter_->Contains(row, column)) return autoFilter_->GetViewCell(row, column);
  return &GetRow(row).GetCell(column);
}

void Sheet::SetAutoFilter(std::unique_ptr<AutoFilter> filter) { autoFilter_ = std::move(filter); }

void Sheet::SetSelection(std::unique_ptr<Range> range) {
  selection_ = std::move(range);
  // The active cell is found, and possibly created, before the observer hears of the change.
  Cell* active = GetActiveCell();
  if (window_) window_->SelectionChanged(*this, active);
}

void Sheet::BeginEdit(std::string text) {
  editing_ = true;
  editText_ = text;
  editPrefix_ = std::move(text);
  editReference_.clear();
}

void Sheet::EndEdit() {
  editText_.clear();
  editing_ = false;
}

// True only for a formula whose last character is an operator or separator, for example "=SUM("
// but not "=A1", where a clicked cell's reference can follow.
bool Sheet::CanInsertReference() const {
  if (editText_.empty() || editText_.front() != '=') return false;
  return std::string_view(",;(*-/+=&").find(editText_.back()) != std::string_view::npos;
}

// editText_ is always rebuilt as the prefix from BeginEdit plus the reference: nothing when
// cleared, the anchor's address when there is no distinct end, else the block text spanning anchor
// and end.
void Sheet::SetRefAnchor(Cell* cell) {
  if (cell != refAnchor_) {
    if (!cell) editReference_.clear();
    else if (!refEnd_ || refEnd_ == cell) editReference_ = cell->GetAddress();
    else editReference_ = MakeBlock(*cell, *refEnd_, *this)->GetText();
  }
  refAnchor_ = cell;
  editText_ = editPrefix_ + editReference_;
}

void Sheet::SetRefEnd(Cell* cell) {
  // Without an anchor, the end is only recorded and the edit text is left as it is.
  if (refAnchor_ && cell != refEnd_) {
    if (!cell || cell == refAnchor_) editReference_ = refAnchor_->GetAddress();
    else editReference_ = MakeBlock(*refAnchor_, *cell, *this)->GetText();
    editText_ = editPrefix_ + editReference_;
  }
  refEnd_ = cell;
}

void Sheet::AddPicture(std::unique_ptr<Picture> picture) { pictures_.push_back(std::move(picture)); }

void Sheet::ArrangePictures(std::vector<std::unique_ptr<Picture>>& pool, const std::vector<Picture*>& order) {
  // All pictures go to the pool first; those named in order are taken back in that order, so
  // unknown or repeated pointers are skipped and unnamed pictures stay in the pool for the caller.
  for (auto& picture : pictures_) pool.push_back(std::move(picture));
  pictures_.clear();
  for (Picture* wanted : order) {
    auto it = std::find_if(pool.begin(), pool.end(), [&](const auto& p) { return p.get() == wanted; });
    if (it == pool.end()) continue;
    pictures_.push_back(std::move(*it));
    pool.erase(it);
  }
  const bool selectedStays = std::any_of(pictures_.begin(), pictures_.end(),
                                         [&](const auto& p) { return p.get() == selectedPicture_; });
  if (!selectedStays) selectedPicture_ = nullptr;
  pictureCursor_ = 0;
}

int Sheet::ResetPictures() {
  pictureCursor_ = 0;
  return static_cast<int>(pictures_.size());
}

Picture* Sheet::NextPicture() {
  if (pictureCursor_ >= pictures_.size()) return nullptr;
  return pictures_[pictureCursor_++].get();
}

BorderLine& Sheet::GetEdge(Edge edge, int32_t column, int32_t row) {
  uint32_t r = static_cast<uint32_t>(row);
  // A row's bottom is the next row's top, and a column's right is the next column's left, so
  // neighbouring cells share one line; operator[] adds a default line when it is missing.
  switch (edge) {
    case Edge::Top: return horizontalEdges_[EdgeKey(column, r)];
    case Edge::Bottom: return horizontalEdges_[EdgeKey(column, r + 1)];
    case Edge::Left: return verticalEdges_[EdgeKey(column, r)];
    case Edge::Right: break;
  }
  return verticalEdges_[EdgeKey(static_cast<int32_t>(static_cast<uint32_t>(column) + 1), r)];
}

// Unlike GetEdge, a lookup here never adds an entry; a missing line comes back as a default
// BorderLine.
BorderLine Sheet::FindEdge(Edge edge, int32_t column, int32_t row) const {
  uint32_t r = static_cast<uint32_t>(row);
  const std::unordered_map<uint64_t, BorderLine>* edges = &horizontalEdges_;
  uint64_t key = 0;
  switch (edge) {
    case Edge::Top: key = EdgeKey(column, r); break;
    case Edge::Bottom: key = EdgeKey(column, r + 1); break;
    case Edge::Left: edges = &verticalEdges_; key = EdgeKey(column, r); break;
    case Edge::Right:
      edges = &verticalEdges_;
      key = EdgeKey(static_cast<int32_t>(static_cast<uint32_t>(column) + 1), r);
      break;
  }
  if (edges->empty()) return BorderLine{};
  auto it = edges->find(key);
  return it == edges->end() ? BorderLine{} : it->second;
}

}  // namespace tablyx
