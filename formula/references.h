#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "formula/expr_node.h"
#include "model/block.h"
#include "model/range.h"

namespace tablyx {

class Cell;
class Sheet;

// A block larger than this many cells is refused, and so is a formula whose
// blocks together are larger.
inline constexpr int64_t kMaxRangeCells = int64_t{1} << 22;
// The limit in force, the same for every caller: the fuzzers run with it too,
// so that what a large block costs stays visible to them.
inline int64_t RangeCellLimit() { return kMaxRangeCells; }

// One cell of the formula's sheet in A1 notation, "$" marking the absolute parts.
class ReferenceNode : public ExprNode {
 public:
  ReferenceNode(Sheet& sheet, int32_t column, int32_t row, bool columnAbsolute, bool rowAbsolute);

  // The referenced cell's own value object, or the shared empty value.
  ValuePtr Evaluate() override;
  bool HasNext() override { return pending_; }
  Cell* Next() override;
  void Reset() override { pending_ = true; }
  std::string ToText(Language language) const override;
  void AppendText(std::string& out, Language language) const override;
  // A relative part that would leave the sheet (left of "A", above row 1,
  // past the 32-bit limit) stops at its edge.
  std::unique_ptr<ExprNode> Shift(int32_t columns, int32_t rows) const override;
  Cell* NextValueCell() override { return Next(); }
  Kind GetKind() const override { return Kind::Reference; }

  // The referenced cell, created when missing.
  Cell& GetCell();
  Sheet& GetSheet() const { return *sheet_; }
  int32_t GetColumn() const { return column_; }
  int32_t GetRow() const { return row_; }
  bool IsColumnAbsolute() const { return columnAbsolute_; }
  bool IsRowAbsolute() const { return rowAbsolute_; }

 private:
  Sheet* sheet_;
  // Cells live as long as their sheet, so the lookup is done once.
  Cell* cell_ = nullptr;
  int32_t column_, row_;
  bool columnAbsolute_, rowAbsolute_;
  bool pending_ = false;
};

// A block of cells given by two corners as written; it has no value. Its walk
// gives the cells of the block that exist, row by row, and makes none: a
// missing cell holds the empty value, so whoever needs every position (an
// average counts them all) takes the number from GetWalkedBlock.
class RangeNode : public ExprNode {
 public:
  struct Corner {
    int32_t column = 0;
    int32_t row = 0;
    bool columnAbsolute = false;
    bool rowAbsolute = false;
  };
  RangeNode(Sheet& sheet, const Corner& first, const Corner& last);
  ~RangeNode() override;

  ValuePtr Evaluate() override { return nullptr; }
  bool HasNext() override { return next_ != nullptr; }
  Cell* Next() override;
  void Reset() override;
  std::string ToText(Language language) const override;
  void AppendText(std::string& out, Language language) const override;
  std::unique_ptr<ExprNode> Shift(int32_t columns, int32_t rows) const override;
  Cell* NextValueCell() override { return Next(); }
  Kind GetKind() const override { return Kind::Range; }

  // The block from the first to the last corner, made once.
  CellRange& GetCellRange();
  Sheet& GetSheet() const { return *sheet_; }
  const Corner& GetFirst() const { return first_; }
  const Corner& GetLast() const { return last_; }
  // The number of cells of the rectangle the corners span, in any order.
  int64_t GetBlockSize() const;
  // The positions the walk passes: the rows from the first corner's down to
  // the last corner's (none when that lies above), the columns from the first
  // corner's to the last corner's (only the first when that lies left of it).
  Block GetWalkedBlock() const;

 private:
  Sheet* sheet_;
  Corner first_, last_;
  ExistingCells walk_;
  Cell* next_ = nullptr;
  std::unique_ptr<CellRange> block_;
};

// The reference a token names ("b7", "$B$7"), or none. Trailing characters
// after the row digits are ignored ("A1B2" is A1).
std::unique_ptr<ReferenceNode> ParseReference(std::string_view token, Sheet& sheet);
// The block between two upper-case tokens, or none when either is no
// reference or the block is too large.
std::unique_ptr<RangeNode> MakeRange(std::string_view first, std::string_view second, Sheet& sheet);
// Reads a reference token without making a node.
[[nodiscard]] bool ReadReference(std::string_view upperCaseToken, RangeNode::Corner& corner);

bool IsRangeNode(const ExprNode& node);
bool IsReferenceNode(const ExprNode& node);

}  // namespace tablyx
