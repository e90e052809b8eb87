#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "formula/language.h"
#include "formula/value.h"

namespace tablyx {

class Cell;

// A node of a parsed formula. Besides its value, a node can be walked: the
// cell walk (Next) lists every cell the formula reads, plus one detached cell
// per literal; the value walk (NextValueCell) gives computed items as detached
// cells. One walk at a time: the position lives in the nodes.
class ExprNode {
 public:
  virtual ~ExprNode() = default;
  // A value, or none.
  virtual ValuePtr Evaluate() = 0;
  virtual bool HasNext() = 0;
  virtual Cell* Next() = 0;
  virtual void Reset() = 0;
  virtual std::string ToText(Language language) const = 0;
  // ToText appended to out: writing a large tree stays linear in its size.
  virtual void AppendText(std::string& out, Language language) const { out += ToText(language); }
  // An independent copy with every relative reference moved.
  virtual std::unique_ptr<ExprNode> Shift(int32_t columns, int32_t rows) const = 0;
  virtual Cell* NextValueCell() = 0;
  // Calls f on each node directly under this one: what the dependency
  // bookkeeping uses to find the references and ranges of a tree.
  virtual void ForEachOperand(const std::function<void(ExprNode&)>&) {}
  // Whether the node names cells, told without a cast on the paths that ask
  // for every node of every formula.
  enum class Kind { Other, Reference, Range };
  virtual Kind GetKind() const { return Kind::Other; }
};

}  // namespace tablyx
