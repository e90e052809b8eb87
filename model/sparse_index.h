#pragma once

#include <algorithm>
#include <new>
#include <utility>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace tablyx {

// Maps a signed 32-bit number to a record. Numbers that come densely from 0
// (the usual rows and columns) live in a vector; far-apart ones in an ordered
// map, so a sheet with A1 and Z100000 still costs two entries and a walk in
// key order can jump over the gaps.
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
    if (!sparse_) sparse_ = std::make_unique<std::map<int32_t, T*>>();
    sparse_->emplace(key, record);
  }

  size_t Size() const { return count_; }

  // The record with the smallest key from key to last, with key moved onto
  // it; none when there is no record in between. Costs the gap in the dense
  // part, a logarithm in the far part.
  T* FindFrom(int32_t& key, int32_t last) const {
    if (key > last) return nullptr;
    if (sparse_ && key < 0) {
      auto it = sparse_->lower_bound(key);
      if (it != sparse_->end() && it->first < 0) return Found(it, key, last);
    }
    int64_t end = std::min<int64_t>(last, static_cast<int64_t>(dense_.size()) - 1);
    for (int64_t k = std::max(key, 0); k <= end; ++k) {
      if (dense_[k]) {
        key = static_cast<int32_t>(k);
        return dense_[k];
      }
    }
    if (!sparse_) return nullptr;
    int64_t from = std::max<int64_t>(key, static_cast<int64_t>(dense_.size()));
    if (from > last) return nullptr;
    return Found(sparse_->lower_bound(static_cast<int32_t>(from)), key, last);
  }

  // Calls f(key, record) in ascending key order.
  template <class F>
  void ForEachInOrder(F&& f) const {
    static const std::map<int32_t, T*> kNone;
    const std::map<int32_t, T*>& far = sparse_ ? *sparse_ : kNone;
    auto it = far.begin(), end = far.end();
    for (; it != end && it->first < 0; ++it) f(it->first, it->second);
    for (size_t k = 0; k < dense_.size(); ++k)
      if (dense_[k]) f(static_cast<int32_t>(k), dense_[k]);
    for (; it != end; ++it) f(it->first, it->second);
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

  template <class It>
  T* Found(It it, int32_t& key, int32_t last) const {
    if (it == sparse_->end() || it->first > last) return nullptr;
    key = it->first;
    return it->second;
  }

  std::vector<T*> dense_;
  std::unique_ptr<std::map<int32_t, T*>> sparse_;  // made for the first far key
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
