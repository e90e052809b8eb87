/*
 * Keeps each distinct dependant once, with a reference count, in a vector. Once the vector holds
 * more than kIndexFrom entries it gains a hash index from cell to position. Find uses that index
 * when it exists and a linear scan otherwise. Remove moves the last entry into the freed slot and
 * fixes its index entry. When the last entry goes, the whole storage is dropped, so an empty list
 * owns no memory.
 */
#include "model/dependant_list.h"

namespace tablyx {

int64_t DependantList::Find(const Cell* cell) const {
  if (!storage_) return -1;
  if (!storage_->position.empty()) {
    auto it = storage_->position.find(cell);
    return it == storage_->position.end() ? -1 : static_cast<int64_t>(it->second);
  }
  const auto& entries = storage_->entries;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].first == cell) return static_cast<int64_t>(i);
  return -1;
}

void DependantList::Add(Cell* cell) {
  if (!storage_) storage_ = std::make_unique<Storage>();
  int64_t at = Find(cell);
  if (at >= 0) {
    ++storage_->entries[at].second;
    return;
  }
  auto& entries = storage_->entries;
  entries.emplace_back(cell, 1);
  if (!storage_->position.empty()) {
    storage_->position.emplace(cell, static_cast<uint32_t>(entries.size() - 1));
  } else if (entries.size() > kIndexFrom) {
    // The ninth distinct cell builds the index for all entries at once; from then on, each new
    // cell is added to the index as it comes.
    for (size_t i = 0; i < entries.size(); ++i) storage_->position.emplace(entries[i].first, static_cast<uint32_t>(i));
  }
}

bool DependantList::Remove(Cell* cell) {
  int64_t at = Find(cell);
  if (at < 0) return false;
  auto& entries = storage_->entries;
  // A repeated reference only lowers the count; the entry stays until its count reaches zero.
  if (--entries[at].second > 0) return true;
  bool indexed = !storage_->position.empty();
  if (indexed) storage_->position.erase(cell);
  // Swapping with the last entry keeps removal constant-time, but it changes the order of the
  // distinct cells.
  if (static_cast<size_t>(at) != entries.size() - 1) {
    entries[at] = entries.back();
    if (indexed) storage_->position[entries[at].first] = static_cast<uint32_t>(at);
  }
  entries.pop_back();
  if (entries.empty()) storage_.reset();
  return true;
}

size_t DependantList::Count() const {
  size_t count = 0;
  ForEachEntry([&](Cell*, uint32_t n) { count += n; });
  return count;
}

size_t DependantList::Occurrences(const Cell* cell) const {
  int64_t at = Find(cell);
  return at < 0 ? 0 : storage_->entries[at].second;
}

}  // namespace tablyx
