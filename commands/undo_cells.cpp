#include "commands/undo_cells.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "formula/expr_node.h"
#include "formula/recalculation.h"
#include "model/cell.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

Block Ordered(Block b) {
  return {std::min(b.firstColumn, b.lastColumn), std::min(b.firstRow, b.lastRow),
          std::max(b.firstColumn, b.lastColumn), std::max(b.firstRow, b.lastRow)};
}

bool SameStyle(const CellStyle& a, const CellStyle& b) {
  return a.font == b.font && a.fill == b.fill && a.textColour == b.textColour && a.vertical == b.vertical &&
         a.horizontal == b.horizontal;
}

bool HoldsContent(const Cell& cell) {
  return cell.GetStoredValue() || cell.GetFormula() || cell.GetUnparsedFormula();
}

// An edge line by the cell below it (horizontal) or right of it (vertical),
// in the sheet's own wrapping 32-bit arithmetic.
struct EdgeAt {
  uint32_t column, row;
  bool vertical;
};

BorderLine FindLine(const Sheet& sheet, EdgeAt e) {
  return sheet.FindEdge(e.vertical ? Edge::Left : Edge::Top, static_cast<int32_t>(e.column),
                        static_cast<int32_t>(e.row));
}

BorderLine& GetLine(Sheet& sheet, EdgeAt e) {
  return sheet.GetEdge(e.vertical ? Edge::Left : Edge::Top, static_cast<int32_t>(e.column),
                       static_cast<int32_t>(e.row));
}

// Calls f(EdgeAt) for every line of the block's cells (inner and outer) that
// touches an existing cell, inside the block or just outside it. A line is
// only ever drawn through a cell, so the others are all empty.
template <class F>
void ForEachEdgeNear(const Sheet& sheet, Block b, F&& f) {
  for (Cell* cell : CollectExistingCells(sheet, b)) {
    const uint32_t c = static_cast<uint32_t>(cell->GetColumn()), r = static_cast<uint32_t>(cell->GetRow());
    f(EdgeAt{c, r, false});
    f(EdgeAt{c, r + 1, false});
    f(EdgeAt{c, r, true});
    f(EdgeAt{c + 1, r, true});
  }
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  auto strip = [&](int64_t fc, int64_t fr, int64_t lc, int64_t lr, auto edgeOf) {
    if (fc < kMin || fr < kMin || lc > kMax || lr > kMax) return;
    Block ring{static_cast<int32_t>(fc), static_cast<int32_t>(fr), static_cast<int32_t>(lc), static_cast<int32_t>(lr)};
    for (Cell* cell : CollectExistingCells(sheet, ring)) f(edgeOf(*cell));
  };
  const uint32_t top = static_cast<uint32_t>(b.firstRow), left = static_cast<uint32_t>(b.firstColumn);
  const uint32_t below = static_cast<uint32_t>(b.lastRow) + 1, right = static_cast<uint32_t>(b.lastColumn) + 1;
  auto column = [](const Cell& cell) { return static_cast<uint32_t>(cell.GetColumn()); };
  auto row = [](const Cell& cell) { return static_cast<uint32_t>(cell.GetRow()); };
  strip(b.firstColumn, int64_t{b.firstRow} - 1, b.lastColumn, int64_t{b.firstRow} - 1,
        [&](const Cell& cell) { return EdgeAt{column(cell), top, false}; });
  strip(b.firstColumn, int64_t{b.lastRow} + 1, b.lastColumn, int64_t{b.lastRow} + 1,
        [&](const Cell& cell) { return EdgeAt{column(cell), below, false}; });
  strip(int64_t{b.firstColumn} - 1, b.firstRow, int64_t{b.firstColumn} - 1, b.lastRow,
        [&](const Cell& cell) { return EdgeAt{left, row(cell), true}; });
  strip(int64_t{b.lastColumn} + 1, b.firstRow, int64_t{b.lastColumn} + 1, b.lastRow,
        [&](const Cell& cell) { return EdgeAt{right, row(cell), true}; });
}

// The cells of some blocks as they were: what each existing cell held, its
// style and the lines around the blocks. Swapping puts that state back and
// keeps the state it replaced, so the same part undoes and redoes.
class CellsPart : public UndoPart {
 public:
  CellsPart(Sheet& sheet, CellParts parts) : sheet_(&sheet), parts_(parts) {}

  Sheet* GetSheet() const override { return sheet_; }
  bool Matches(const Sheet& sheet, CellParts parts) const { return &sheet == sheet_ && parts == parts_; }

  void Record(Block b) {
    blocks_.push_back(b);
    for (Cell* cell : CollectExistingCells(*sheet_, b)) RecordCell(*cell);
    if (parts_ == CellParts::Everything) RecordEdges(b);
  }

  void Swap() override {
    CellsPart current(*sheet_, parts_);
    EditBatch batch(*sheet_);
    if (blocks_.size() == 1) SwapOneBlock(current);
    else SwapBlocks(current);
    batch.Finish();
    *this = std::move(current);
  }

 private:
  struct CellRecord {
    Cell* cell;
    ValuePtr value;
    CellStyle style;
    int32_t formula;  // index into formulas_, or -1
    bool empty;
  };
  struct FormulaCopy {
    std::unique_ptr<ExprNode> tree;
    std::string unparsed;
  };
  struct EdgeRecord {
    EdgeAt at;
    BorderLine line;
  };

  CellsPart& operator=(CellsPart&&) = default;

  bool IsBlank(const Cell& cell) const {
    if (HoldsContent(cell)) return false;
    return parts_ == CellParts::Contents || SameStyle(cell.GetStyle(), DefaultStyle());
  }

  void RecordCell(Cell& cell) {
    if (IsBlank(cell)) return;
    int32_t formula = -1;
    if (cell.GetFormula() || cell.GetUnparsedFormula()) {
      formula = static_cast<int32_t>(formulas_.size());
      // A copy of the parsed tree, not its text: nothing depends on the
      // language it was typed in, and a text that did not parse stays as typed.
      if (ExprNode* tree = cell.GetFormula()) formulas_.push_back({tree->Shift(0, 0), {}});
      else formulas_.push_back({nullptr, *cell.GetUnparsedFormula()});
    }
    const CellStyle& style = cell.GetStyle();
    cells_.push_back({&cell, cell.GetStoredValue(), style, formula, cell.IsEmpty()});
  }

  // The common case: one block, whose records follow the order in which
  // its existing cells are walked, so one walk records, restores and empties.
  void SwapOneBlock(CellsPart& current) {
    const Block b = blocks_.front();
    current.blocks_.push_back(b);
    if (parts_ == CellParts::Everything) current.RecordEdges(b);
    size_t next = 0;
    for (Cell* cell : CollectExistingCells(*sheet_, b)) {
      current.RecordCell(*cell);
      if (next < cells_.size() && cells_[next].cell == cell) Restore(cells_[next++]);
      else BlankCell(*cell);
    }
    for (; next < cells_.size(); ++next) Restore(cells_[next]);
    if (parts_ == CellParts::Everything) PutEdgesBack(b);
  }

  void SwapBlocks(CellsPart& current) {
    for (Block b : blocks_) current.Record(b);
    for (Block b : blocks_)
      for (Cell* cell : CollectExistingCells(*sheet_, b)) BlankCell(*cell);
    // Backwards: where blocks overlap, the earliest record holds the state
    // before the step.
    for (auto it = cells_.rbegin(); it != cells_.rend(); ++it) Restore(*it);
    if (parts_ == CellParts::Everything)
      for (Block b : blocks_) PutEdgesBack(b);
  }

  void RecordEdges(Block b) {
    ForEachEdgeNear(*sheet_, b, [&](EdgeAt e) {
      BorderLine line = FindLine(*sheet_, e);
      if (line != BorderLine{}) edges_.push_back({e, line});
    });
  }

  // Empties every line near the block, then draws the recorded ones.
  void PutEdgesBack(Block b) {
    ForEachEdgeNear(*sheet_, b, [&](EdgeAt e) {
      if (FindLine(*sheet_, e) != BorderLine{}) GetLine(*sheet_, e) = BorderLine{};
    });
    for (auto it = edges_.rbegin(); it != edges_.rend(); ++it) GetLine(*sheet_, it->at) = it->line;
  }

  // Sets a plain value the way SetContentIn would, without parsing: a cell
  // that nothing reads and that held no formula needs no batch record.
  static void SetPlain(Cell& cell, ValuePtr value, bool empty) {
    if (cell.GetFormula() || cell.GetUnparsedFormula() || !cell.GetDependants().Empty())
      SetContentIn(cell, "", Language::EN);
    cell.SetValue(std::move(value));
    cell.SetEmpty(empty);
  }

  void BlankCell(Cell& cell) {
    if (HoldsContent(cell)) SetPlain(cell, nullptr, true);
    if (parts_ == CellParts::Everything && !SameStyle(std::as_const(cell).GetStyle(), DefaultStyle()))
      cell.GetStyle() = DefaultStyle();
  }

  void Restore(CellRecord& record) {
    Cell& cell = *record.cell;
    if (record.formula >= 0 && formulas_[record.formula].tree) {
      SetFormulaIn(cell, std::move(formulas_[record.formula].tree));
    } else {
      SetPlain(cell, record.value, record.empty);
      if (record.formula >= 0) cell.SetFormula(nullptr, formulas_[record.formula].unparsed);
    }
    if (parts_ == CellParts::Everything && !SameStyle(std::as_const(cell).GetStyle(), record.style))
      cell.GetStyle() = record.style;
  }

  Sheet* sheet_;
  CellParts parts_;
  std::vector<Block> blocks_;
  std::vector<CellRecord> cells_;
  std::vector<FormulaCopy> formulas_;
  std::vector<EdgeRecord> edges_;
};

Block CellBlock(const Cell& cell) { return {cell.GetColumn(), cell.GetRow(), cell.GetColumn(), cell.GetRow()}; }

bool Contains(Block outer, Block inner) {
  return outer.firstColumn <= inner.firstColumn && inner.lastColumn <= outer.lastColumn &&
         outer.firstRow <= inner.firstRow && inner.lastRow <= outer.lastRow;
}

UndoHistory* UncoveredHistory(Sheet* sheet, Block block, CellParts parts) {
  UndoHistory* history = sheet ? RecordingHistoryOf(*sheet) : nullptr;
  if (!history) return nullptr;
  for (const UndoCells* open : history->GetOpenCellScopes())
    if (open->Covers(*sheet, block, parts)) return nullptr;
  return history;
}

}  // namespace

UndoCells::UndoCells(Sheet& sheet, Block block, CellParts parts)
    : UndoScope(UncoveredHistory(&sheet, Ordered(block), parts)), sheet_(&sheet), block_(Ordered(block)), parts_(parts) {
  Start();
}

UndoCells::UndoCells(Cell& cell, CellParts parts)
    : UndoScope(UncoveredHistory(cell.GetSheet(), CellBlock(cell), parts)),
      sheet_(cell.GetSheet()),
      block_(CellBlock(cell)),
      parts_(parts) {
  Start();
}

void UndoCells::Start() {
  if (!history_) return;
  auto* last = dynamic_cast<CellsPart*>(history_->GetLastPart());
  if (!last || !last->Matches(*sheet_, parts_)) {
    history_->Add(std::make_unique<CellsPart>(*sheet_, parts_));
    last = static_cast<CellsPart*>(history_->GetLastPart());
  }
  last->Record(block_);
  history_->GetOpenCellScopes().push_back(this);
}

UndoCells::~UndoCells() {
  if (!history_) return;
  auto& open = history_->GetOpenCellScopes();
  std::erase(open, this);
}

bool UndoCells::Covers(const Sheet& sheet, Block block, CellParts parts) const {
  return &sheet == sheet_ && Contains(block_, block) && (parts_ == CellParts::Everything || parts == CellParts::Contents);
}

}  // namespace tablyx
