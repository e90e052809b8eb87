#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tablyx {

class Cell;

// The cells whose formulas read a cell, one entry per reference. Entries are
// counted per distinct cell, so removing one stays cheap when thousands of
// formulas read the same cell; the order of distinct cells is not kept.
class DependantList {
 public:
  void Add(Cell* cell);
  // Removes one occurrence; false when the cell was not there.
  bool Remove(Cell* cell);
  bool Empty() const { return !storage_ || storage_->entries.empty(); }
  // The number of entries, counting repeated references.
  size_t Count() const;
  size_t Occurrences(const Cell* cell) const;

  // Calls f(cell) once per distinct dependant.
  template <class F>
  void ForEach(F&& f) const {
    if (storage_)
      for (const auto& entry : storage_->entries) f(entry.first);
  }
  template <class F>
  void ForEachEntry(F&& f) const {
    if (storage_)
      for (const auto& entry : storage_->entries) f(entry.first, entry.second);
  }
  // The distinct dependants, for walks that keep a position.
  const std::pair<Cell*, uint32_t>* begin() const { return storage_ ? storage_->entries.data() : nullptr; }
  const std::pair<Cell*, uint32_t>* end() const {
    return storage_ ? storage_->entries.data() + storage_->entries.size() : nullptr;
  }

 private:
  static constexpr size_t kIndexFrom = 8;
  struct Storage {
    std::vector<std::pair<Cell*, uint32_t>> entries;
    std::unordered_map<const Cell*, uint32_t> position;  // filled once entries grow past kIndexFrom
  };
  int64_t Find(const Cell* cell) const;
  std::unique_ptr<Storage> storage_;
};

}  // namespace tablyx
