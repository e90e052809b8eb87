#pragma once

namespace tablyx {

// Gives a variable a value while it lives and puts the old one back on
// leaving, also when what runs meanwhile throws.
template <class T>
class ScopedSetting {
 public:
  ScopedSetting(T& place, T value) : place_(place), old_(place) { place_ = value; }
  ~ScopedSetting() { place_ = old_; }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  T& place_;
  T old_;
};

}  // namespace tablyx
