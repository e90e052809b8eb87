#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tablyx {

class Cell;
class Row;
class Sheet;

// A rectangular set of cells of one sheet that is walked row by row:
// Reset, then Next while HasNext. Walking creates the cells it visits.
class Range {
 public:
  virtual ~Range() = default;
  virtual bool HasNext() const = 0;
  virtual Cell* Next() = 0;
  virtual void Reset() = 0;
  virtual int64_t GetCount() const = 0;
  virtual int32_t GetFirstColumn() const = 0;
  virtual int32_t GetFirstRow() const = 0;
  virtual int32_t GetLastColumn() const = 0;
  virtual int32_t GetLastRow() const = 0;
  virtual std::string GetText() const = 0;
  virtual std::unique_ptr<Range> Clone() const = 0;
};

// A block given by its corners; the corners are taken as given.
class CellRange : public Range {
 public:
  CellRange(Sheet& sheet, int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow);
  bool HasNext() const override;
  Cell* Next() override;
  void Reset() override;
  int64_t GetCount() const override { return count_; }
  int32_t GetFirstColumn() const override { return firstColumn_; }
  int32_t GetFirstRow() const override { return firstRow_; }
  int32_t GetLastColumn() const override { return lastColumn_; }
  int32_t GetLastRow() const override { return lastRow_; }
  std::string GetText() const override;
  std::unique_ptr<Range> Clone() const override;
  Sheet& GetSheet() const { return *sheet_; }

 private:
  Sheet* sheet_;
  int32_t firstColumn_, firstRow_, lastColumn_, lastRow_;
  int64_t count_;
  int32_t column_ = 0;
  int64_t row_ = 0;
  Row* rowRecord_ = nullptr;
  bool started_ = false;
};

// What the two one-cell kinds share: a position and a walk of one step.
class OneCellRange : public Range {
 public:
  bool HasNext() const override { return hasMore_; }
  void Reset() override { hasMore_ = true; }
  int64_t GetCount() const override { return 1; }
  int32_t GetFirstColumn() const override { return column_; }
  int32_t GetFirstRow() const override { return row_; }
  int32_t GetLastColumn() const override { return column_; }
  int32_t GetLastRow() const override { return row_; }

 protected:
  OneCellRange(int32_t column, int32_t row) : column_(column), row_(row) {}

  int32_t column_, row_;
  bool hasMore_ = false;
};

// One existing cell.
class SingleCell : public OneCellRange {
 public:
  explicit SingleCell(Cell& cell);
  Cell* Next() override;
  std::string GetText() const override;
  std::unique_ptr<Range> Clone() const override;

 private:
  Cell* cell_;
};

// One cell given by its position; the cell is created on the first Next.
class CellAddress : public OneCellRange {
 public:
  CellAddress(Sheet& sheet, int32_t column, int32_t row);
  Cell* Next() override;
  std::string GetText() const override;
  std::unique_ptr<Range> Clone() const override;

 private:
  Sheet* sheet_;
  Cell* cell_ = nullptr;
};

// The block spanned by two cells given in any order.
std::unique_ptr<CellRange> MakeBlock(const Cell& a, const Cell& b, Sheet& sheet);

}  // namespace tablyx
