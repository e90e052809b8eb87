#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/cell.h"
#include "model/cell_style.h"
#include "model/model_observer.h"
#include "model/range.h"
#include "model/range_index.h"
#include "model/row.h"
#include "model/sparse_index.h"

namespace tablyx {

class AutoFilter;
class Picture;
class EditBatch;
class Workbook;

inline constexpr std::string_view kDefaultSheetName = "Tabellenblatt";

// One worksheet: cells stored sparsely by row and column, created on access,
// with the view state the grid keeps per sheet.
class Sheet {
 public:
  explicit Sheet(ModelObserver* window = nullptr);
  ~Sheet();
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  Row& GetRow(int32_t row);
  Column& GetColumn(int32_t column);
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int32_t GetTopRow() const { return topRow_; }
  void SetTopRow(int32_t row) { topRow_ = row; }
  int32_t GetLeftColumn() const { return leftColumn_; }
  void SetLeftColumn(int32_t column) { leftColumn_ = column; }
  int32_t GetPaintedTopRow() const { return paintedTopRow_; }
  void SetPaintedTopRow(int32_t row) { paintedTopRow_ = row; }
  int32_t GetPaintedLeftColumn() const { return paintedLeftColumn_; }
  void SetPaintedLeftColumn(int32_t column) { paintedLeftColumn_ = column; }
  int GetHeaderWidth() const { return headerWidth_; }
  void SetHeaderWidth(int width) { headerWidth_ = width; }
  // The cell at the selection's first position; inside a filter's block the
  // cell the filter shows there, none for a hidden row.
  Cell* GetActiveCell();
  int32_t GetLastRow() const { return lastRow_; }
  Row* FindRow(int32_t row) const { return rows_.Find(row); }
  // The existing row with the smallest number from row to last, with row
  // moved onto it; none when there is none.
  Row* FindRowFrom(int32_t& row, int32_t last) const { return rows_.FindFrom(row, last); }
  int GetRowHeight(int32_t row) const;
  Range& GetSelection() const { return *selection_; }
  void SetSelection(std::unique_ptr<Range> range);
  const std::string& GetEditText() const { return editText_; }
  void BeginEdit(std::string text);
  bool IsEditing() const { return editing_; }
  void EndEdit();
  ModelObserver* GetWindow() const { return window_; }
  // The workbook holding the sheet; none for a sheet on its own.
  Workbook* GetWorkbook() const { return workbook_; }
  void SetWorkbook(Workbook* workbook) { workbook_ = workbook; }
  Language GetLanguage() const { return window_ ? window_->GetLanguage() : Language::DE; }
  bool CanInsertReference() const;
  Cell* GetRefAnchor() const { return refAnchor_; }
  void SetRefAnchor(Cell* cell);
  Cell* GetRefEnd() const { return refEnd_; }
  void SetRefEnd(Cell* cell);
  void ClearRefs() { refAnchor_ = refEnd_ = nullptr; }
  const std::string& GetEditPrefix() const { return editPrefix_; }
  const std::string& GetEditReference() const { return editReference_; }
  Colour GetTabColour() const { return tabColour_; }
  void SetTabColour(Colour colour) { tabColour_ = colour; }
  void AddPicture(std::unique_ptr<Picture> picture);
  int ResetPictures();
  Picture* NextPicture();
  Picture* GetSelectedPicture() const { return selectedPicture_; }
  void SetSelectedPicture(Picture* picture) { selectedPicture_ = picture; }
  const std::vector<std::unique_ptr<Picture>>& GetPictures() const { return pictures_; }
  // Moves every picture into pool, then takes the pictures of order from pool
  // as the new drawing order (undo); a selected picture that went is dropped.
  void ArrangePictures(std::vector<std::unique_ptr<Picture>>& pool, const std::vector<Picture*>& order);
  int GetColumnWidth(int32_t column) { return GetColumn(column).GetWidth(); }
  // The width without creating a column record.
  int FindColumnWidth(int32_t column) const;
  Column* FindColumn(int32_t column) const { return columns_.Find(column); }
  AutoFilter* GetAutoFilter() const { return autoFilter_.get(); }
  // Replaces the sort and filter view; none removes it.
  void SetAutoFilter(std::unique_ptr<AutoFilter> filter);

  // The cell at a position, or none; never creates.
  Cell* FindCell(int32_t column, int32_t row) const;
  // Calls f(Row&) for every existing row, top to bottom.
  template <class F>
  void ForEachRow(F&& f) const {
    rows_.ForEachInOrder([&](int32_t, Row* row) { f(*row); });
  }
  template <class F>
  void ForEachColumn(F&& f) const {
    columns_.ForEachInOrder([&](int32_t, Column* column) { f(*column); });
  }
  size_t GetCellCount() const { return cells_.Size(); }

  // Edge lines, shared by the two cells on either side of an edge.
  BorderLine& GetEdge(Edge edge, int32_t column, int32_t row);
  BorderLine FindEdge(Edge edge, int32_t column, int32_t row) const;

  // How many cells keep a formula refused for closing a cycle (formula engine).
  int GetRefusedCount() const { return refusedCount_; }
  void AdjustRefusedCount(int by) { refusedCount_ += by; }

  // The large blocks formulas read, with the formulas (formula engine).
  RangeIndex& GetRangeIndex() { return rangeIndex_; }
  const RangeIndex& GetRangeIndex() const { return rangeIndex_; }

  // The open batch of edits, if any (formula engine).
  EditBatch* GetBatch() const { return batch_; }
  void SetBatch(EditBatch* batch) { batch_ = batch; }

 private:
  friend class Row;
  Cell& CreateCell(Row& row, int32_t column);

  std::string name_{kDefaultSheetName};
  ModelObserver* window_;
  Workbook* workbook_ = nullptr;
  Arena<Row, 256> rowStore_;
  Arena<Cell, 4096> cells_;
  SparseIndex<Row> rows_;
  SparseIndex<Column> columns_;
  std::vector<std::unique_ptr<Column>> columnStore_;
  std::unordered_map<uint64_t, BorderLine> horizontalEdges_;  // above (column, row)
  std::unordered_map<uint64_t, BorderLine> verticalEdges_;    // left of (column, row)
  int32_t topRow_ = 1;
  int32_t leftColumn_ = 0;
  int32_t paintedTopRow_ = -1;
  int32_t paintedLeftColumn_ = -1;
  int headerWidth_ = 0;
  std::unique_ptr<Range> selection_;
  int32_t lastRow_ = 0;
  bool editing_ = false;
  std::string editText_, editPrefix_, editReference_;
  Cell* refAnchor_ = nullptr;
  Cell* refEnd_ = nullptr;
  Colour tabColour_ = 0xffffff;
  std::vector<std::unique_ptr<Picture>> pictures_;
  size_t pictureCursor_ = 0;
  Picture* selectedPicture_ = nullptr;
  std::unique_ptr<AutoFilter> autoFilter_;
  EditBatch* batch_ = nullptr;
  int refusedCount_ = 0;
  RangeIndex rangeIndex_;
};

}  // namespace tablyx
