#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tablyx {

// The texts of all cells of one save, each stored once ("xl/sharedStrings.xml").
// Cells refer to a text by its 0-based position in order of first use.
class SharedStringTable {
 public:
  SharedStringTable();

  // The 0-based index of the text; a text not seen before is appended.
  uint32_t AddSharedString(std::string_view text);
  // Every use, repeats included.
  uint64_t GetCount() const { return count_; }
  // Distinct texts.
  uint32_t GetUniqueCount() const { return static_cast<uint32_t>(entries_.size()); }
  // The whole part.
  std::string Serialize() const;

 private:
  struct Entry {
    uint64_t offset;  // of the text in pool_
    uint32_t length;
    uint32_t hash;
  };
  std::string_view TextOf(const Entry& entry) const { return {pool_.data() + entry.offset, entry.length}; }
  void Grow();

  std::string pool_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;  // open addressing: entry index + 1, 0 for free
  std::string items_;            // the serialised si elements, in order
  uint64_t count_ = 0;
};

}  // namespace tablyx
