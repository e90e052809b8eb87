#pragma once

#include <algorithm>
#include <new>
#include <utility>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tablyx {

// Maps a signed 32-bit number to a record. Numbers that come densely from 0
// (the usual rows and columns) live in a vector; far-apart ones in a hash map,
// so a sheet with A1 and Z100000 still costs two entries.
template <class T>
class SparseIndex {
 public:
  T* Find(int32_t key) const {
    if (key >= 0 && static_cast<size_t>(key) < dense_.size()) return dense_[key];
    if (!sparse_) return nullptr;
    auto it = sparse_->find(key);
    return it == sparse_->end() ? nullptr : it->second;
  }

  void Insert(int32_t key, T* record) {
    ++count_;
    if (key >= 0) {
      size_t k = static_cast<size_t>(key);
      if (k < dense_.size()) {
        dense_[k] = record;
        return;
      }
      if (k <= 2 * count_ + 64) {
        Grow(std::max(k + 1, 2 * dense_.size()));
        dense_[k] = record;
        return;
      }
    }
    if (!sparse_) sparse_ = std::make_unique<std::unordered_map<int32_t, T*>>();
    sparse_->emplace(key, record);
  }

  size_t Size() const { return count_; }

  // Calls f(key, record) in ascending key order.
  template <class F>
  void ForEachInOrder(F&& f) const {
    std::vector<std::pair<int32_t, T*>> far;
    if (sparse_) far.assign(sparse_->begin(), sparse_->end());
    std::sort(far.begin(), far.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto it = far.begin();
    for (; it != far.end() && it->first < 0; ++it) f(it->first, it->second);
    for (size_t k = 0; k < dense_.size(); ++k)
      if (dense_[k]) f(static_cast<int32_t>(k), dense_[k]);
    for (; it != far.end(); ++it) f(it->first, it->second);
  }

 private:
  void Grow(size_t size) {
    dense_.resize(size, nullptr);
    if (!sparse_) return;
    for (auto it = sparse_->begin(); it != sparse_->end();) {
      if (it->first >= 0 && static_cast<size_t>(it->first) < size) {
        dense_[it->first] = it->second;
        it = sparse_->erase(it);
      } else {
        ++it;
      }
    }
  }

  std::vector<T*> dense_;
  std::unique_ptr<std::unordered_map<int32_t, T*>> sparse_;  // made for the first far key
  size_t count_ = 0;
};

// Owns records of one kind at stable addresses, in blocks, and destroys them
// with the owner; records are never removed one by one.
template <class T, size_t kBlock = 1024>
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() {
    for (size_t i = 0; i < size_; ++i) At(i).~T();
    for (Slot* block : blocks_) delete[] block;
  }

  template <class... Args>
  T& Create(Args&&... args) {
    if (size_ == blocks_.size() * kBlock) blocks_.push_back(new Slot[kBlock]);
    T* record = new (&blocks_[size_ / kBlock][size_ % kBlock]) T(std::forward<Args>(args)...);
    ++size_;
    return *record;
  }

  size_t Size() const { return size_; }

 private:
  struct alignas(T) Slot {
    unsigned char bytes[sizeof(T)];
  };
  T& At(size_t i) { return *std::launder(reinterpret_cast<T*>(&blocks_[i / kBlock][i % kBlock])); }

  std::vector<Slot*> blocks_;
  size_t size_ = 0;
};

}  // namespace tablyx
