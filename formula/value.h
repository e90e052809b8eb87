#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "formula/date_time.h"

namespace tablyx {

enum class ValueKind : int32_t { Error = 1, Text = 2, Number = 3, Date = 4, Duration = 5 };

class Value;

// A shared, immutable value; an empty ValuePtr is "none". The reference count
// lives in the value and the text is stored inline behind it, so a cell's value
// costs one small allocation: a million cells must fit in little memory.
class ValuePtr {
 public:
  ValuePtr() = default;
  ValuePtr(std::nullptr_t) {}
  ValuePtr(const ValuePtr& other) : value_(other.value_) { Retain(); }
  ValuePtr(ValuePtr&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
  ValuePtr& operator=(ValuePtr other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  ~ValuePtr() { ReleaseRef(); }

  const Value* get() const { return value_; }
  const Value* operator->() const { return value_; }
  const Value& operator*() const { return *value_; }
  explicit operator bool() const { return value_ != nullptr; }
  bool operator==(const ValuePtr& other) const { return value_ == other.value_; }

 private:
  friend class Value;
  explicit ValuePtr(Value* adopted) : value_(adopted) {}
  inline void Retain();
  inline void ReleaseRef();
  Value* value_ = nullptr;
};

class Value {
 public:
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;

  ValueKind GetKind() const { return kind_; }
  std::string_view GetText() const { return {TextData(), textLength_}; }
  // Dates and durations count as 0 in arithmetic.
  double GetNumber() const { return kind_ == ValueKind::Date || kind_ == ValueKind::Duration ? 0.0 : number_; }
  bool IsNumber() const { return kind_ == ValueKind::Number; }
  const DateTime& GetDate() const { return date_; }
  const TimeSpan& GetSpan() const { return span_; }

  static ValuePtr Make(ValueKind kind, std::string_view text, double number);
  static ValuePtr Make(const DateTime& date, std::string_view text);
  static ValuePtr Make(const TimeSpan& span, std::string_view text);

 private:
  friend class ValuePtr;
  Value(ValueKind kind, uint32_t length) : kind_(kind), textLength_(length), number_(0) {}
  static Value* Allocate(ValueKind kind, std::string_view text);
  static void Free(Value* value);
  const char* TextData() const { return reinterpret_cast<const char*>(this + 1); }
  char* TextData() { return reinterpret_cast<char*>(this + 1); }

  std::atomic<uint32_t> refs_{1};
  ValueKind kind_;
  uint32_t textLength_;
  union {
    double number_;
    DateTime date_;
    TimeSpan span_;
  };
};

inline void ValuePtr::Retain() {
  if (value_) value_->refs_.fetch_add(1, std::memory_order_relaxed);
}
inline void ValuePtr::ReleaseRef() {
  if (value_ && value_->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) Value::Free(value_);
  value_ = nullptr;
}

// The text of a computed number: ten decimals, trimmed, "." as separator.
std::string NumberText(double x);
// The number at the start of typed text, as far as it forms one.
double ReadNumber(std::string_view text);

ValuePtr MakeNumber(double x);
ValuePtr MakeError(std::string_view message);
ValuePtr MakeValue(std::string_view text);
ValuePtr MakeText(std::string_view text);
ValuePtr MakeDate(const DateTime& date);
ValuePtr MakeDuration(const TimeSpan& span);
const ValuePtr& EmptyValue();

// The five operators of the formula language; either operand may be none.
ValuePtr Add(const ValuePtr& a, const ValuePtr& b);
ValuePtr Subtract(const ValuePtr& a, const ValuePtr& b);
ValuePtr Multiply(const ValuePtr& a, const ValuePtr& b);
ValuePtr Divide(const ValuePtr& a, const ValuePtr& b);
ValuePtr Concat(const ValuePtr& a, const ValuePtr& b);

inline constexpr std::string_view kDivisionByZero = "Division by Zero";
inline constexpr std::string_view kCycleFound = "Cycle Found";
inline constexpr std::string_view kSyntaxError = "Syntax Error";

}  // namespace tablyx
