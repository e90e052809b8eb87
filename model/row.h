#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/sparse_index.h"

namespace tablyx {

class Cell;
class Sheet;

inline constexpr int kDefaultRowHeight = 18;
inline constexpr int kDefaultColumnWidth = 100;

class Row {
 public:
  Row(Sheet* sheet, int32_t index) : sheet_(sheet), index_(index) {}
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  int GetHeight() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  int32_t GetIndex() const { return index_; }
  // The cell at that column, created when missing.
  Cell& GetCell(int32_t column);
  bool IsBlank() const { return blank_; }
  std::string GetCellContentText(int32_t column) const;
  std::string_view GetCellDisplayText(int32_t column) const;
  bool HasCell(int32_t column) const { return cells_.Find(column) != nullptr; }
  Cell* FindCell(int32_t column) const { return cells_.Find(column); }
  // The existing cell with the smallest column from column to last, with
  // column moved onto it; none when there is none.
  Cell* FindCellFrom(int32_t& column, int32_t last) const { return cells_.FindFrom(column, last); }
  int32_t GetLastColumn() const { return lastColumn_; }
  Sheet* GetSheet() const { return sheet_; }
  size_t GetCellCount() const { return cells_.Size(); }

  // Calls f(Cell&) for every existing cell, left to right.
  template <class F>
  void ForEachCell(F&& f) const {
    cells_.ForEachInOrder([&](int32_t, Cell* cell) { f(*cell); });
  }

 private:
  Sheet* sheet_;
  int32_t index_;
  int height_ = kDefaultRowHeight;
  int32_t lastColumn_ = -1;
  bool blank_ = true;
  SparseIndex<Cell> cells_;
};

class Column {
 public:
  explicit Column(int32_t index) : index_(index) {}
  int32_t GetIndex() const { return index_; }
  int GetWidth() const { return width_; }
  void SetWidth(int width) { width_ = width; }

 private:
  int32_t index_;
  int width_ = kDefaultColumnWidth;
};

}  // namespace tablyx
