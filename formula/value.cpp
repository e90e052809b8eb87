/*
 * Creates and combines the formula engine's values. Each Value is one heap block with its text
 * stored right behind the object; Allocate builds it with a count of one, the returned ValuePtr
 * adopts that count, and Free runs once the last ValuePtr lets go. MakeValue sorts typed text into
 * date, number or text, while NumberText and ReadNumber convert between doubles and text. The five
 * operators choose date, duration or plain number arithmetic by operand kind, and give an absent
 * operand its own result.
 */
#include "formula/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace tablyx {

// The block is sized for the object plus the text with no terminator; GetText relies on
// textLength_, not on a trailing zero.
Value* Value::Allocate(ValueKind kind, std::string_view text) {
  // Texts beyond 4 GiB cannot come from any cell; cut rather than wrap.
  size_t length = std::min<size_t>(text.size(), std::numeric_limits<uint32_t>::max());
  void* memory = ::operator new(sizeof(Value) + length);
  // Placement new on raw memory is why Free must call the destructor and then operator delete,
  // never plain delete.
  Value* value = new (memory) Value(kind, static_cast<uint32_t>(length));
  if (length) std::memcpy(value->TextData(), text.data(), length);
  return value;
}

void Value::Free(Value* value) {
  value->~Value();
  ::operator delete(value);
}

// The constructor has already zeroed number_, so each overload only overwrites the union member
// its kind reads.
ValuePtr Value::Make(ValueKind kind, std::string_view text, double number) {
  Value* value = Allocate(kind, text);
  value->number_ = number;
  return ValuePtr(value);
}

ValuePtr Value::Make(const DateTime& date, std::string_view text) {
  Value* value = Allocate(ValueKind::Date, text);
  value->date_ = date;
  return ValuePtr(value);
}

ValuePtr Value::Make(const TimeSpan& span, std::string_view text) {
  Value* value = Allocate(ValueKind::Duration, text);
  value->span_ = span;
  return ValuePtr(value);
}

// Example: 0.1 prints fixed as "0.1000000000", then trailing zeros and the point are trimmed to
// "0.1"; -0 also gives "0".
std::string NumberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "+Infinity" : "-Infinity";
  if (x == 0) return "0";
  // Room for the widest fixed-format double: about 309 integer digits plus ten decimals.
  char buffer[400];
  // Whole numbers are most of what formulas compute; they need no rounding.
  if (x == std::trunc(x) && std::fabs(x) < 1e15) {
    // The 1e15 bound keeps the cast inside int64_t and inside the exactly representable whole
    // numbers.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(x));
    return std::string(buffer, end);
  }
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 10);
  if (ec != std::errc()) return "NaN";
  // Trimming only ever meets a fractional part, since fixed format with ten decimals always writes
  // a point.
  char* last = end;
  while (last > buffer && last[-1] == '0') --last;
  if (last > buffer && last[-1] == '.') --last;
  return std::string(buffer, last);
}

namespace {

// Compares ASCII letters only; the special words it checks are pure ASCII.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// ReadNumber over text whose "," count as "." without copying it.
double ReadNumberCommaAsPoint(std::string_view t) {
  // These match only the whole text, with no blanks around it.
  if (EqualsIgnoringCase(t, "+Infinity")) return std::numeric_limits<double>::infinity();
  if (EqualsIgnoringCase(t, "-Infinity")) return -std::numeric_limits<double>::infinity();
  if (EqualsIgnoringCase(t, "NaN")) return std::numeric_limits<double>::quiet_NaN();
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  // Collect the number in canonical form for from_chars.
  char buffer[128];
  // Used only once the number exceeds 128 characters; from then on every character goes into big,
  // which starts with the buffer's contents.
  std::string big;
  size_t used = 0;
  auto put = [&](char c) {
    if (used < sizeof buffer) buffer[used] = c;
    else {
      if (big.empty()) big.assign(buffer, sizeof buffer);
      big.push_back(c);
    }
    ++used;
  };
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (IsDigit(c)) {
      digits = true;
      put(c);
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
      put('.');
    } else {
      break;
    }
  }
  // No digit at all, as in "", "-" or ".", reads as 0.
  if (!digits) return 0;
  // An exponent is taken only if a digit follows, so "2e" and "2e+" read as 2; a "+" sign is
  // dropped.
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    char sign = 0;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) sign = t[j++];
    if (j < t.size() && IsDigit(t[j])) {
      put('e');
      if (sign == '-') put('-');
      for (; j < t.size() && IsDigit(t[j]); ++j) put(t[j]);
    }
  }
  const char* begin = big.empty() ? buffer : big.data();
  double value = 0;
  auto [end, ec] = std::from_chars(begin, begin + used, value);
  // Example: "1e-400" has a nonzero mantissa digit and a negative exponent, so it becomes 0;
  // "1e400" becomes infinity.
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on overflow and underflow; tell them apart.
    bool tiny = false;
    for (const char* p = begin; p < begin + used && *p != 'e'; ++p)
      if (*p >= '1' && *p <= '9') tiny = true;
    const char* e = std::find(begin, begin + used, 'e');
    tiny = tiny && e != begin + used && e + 1 < begin + used && e[1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  (void)end;
  return negative ? -value : value;
}

}  // namespace

// A comma becomes a byte that no rule accepts, so reading stops there: "1,5" reads as 1.
double ReadNumber(std::string_view text) {
  // The plain reading: only "." is a decimal point.
  if (text.find(',') == std::string_view::npos) return ReadNumberCommaAsPoint(text);
  std::string t(text);
  for (char& c : t)
    if (c == ',') c = '\x01';
  return ReadNumberCommaAsPoint(t);
}

ValuePtr MakeNumber(double x) { return Value::Make(ValueKind::Number, NumberText(x), x); }

ValuePtr MakeError(std::string_view message) { return Value::Make(ValueKind::Error, message, 0); }

// The comma-accepting reader is used here, so "1,5" becomes the number 1.5 while keeping its own
// text.
ValuePtr MakeValue(std::string_view text) {
  DateTime date;
  if (RecogniseDate(text, date)) return MakeDate(date);
  double n = ReadNumberCommaAsPoint(text);
  // Example: "nan" reads as NaN but is not "NaN", and "0.0" is not "0", so both become text with
  // number 0.
  if (n != 0 && !std::isnan(n)) return Value::Make(ValueKind::Number, text, n);
  // Zero and NaN count as numbers only when written exactly as the program writes them.
  bool exact = std::isnan(n) ? text == "NaN" : text == "0";
  return Value::Make(exact ? ValueKind::Number : ValueKind::Text, text, exact ? n : 0);
}

// The text stays as typed, and its number is kept, so text such as "10" still counts as 10 in
// arithmetic.
ValuePtr MakeText(std::string_view text) {
  ValuePtr made = MakeValue(text);
  if (made->GetKind() == ValueKind::Text) return made;
  if (made->GetKind() == ValueKind::Date) return Value::Make(ValueKind::Text, made->GetText(), 0);
  return Value::Make(ValueKind::Text, made->GetText(), made->GetNumber());
}

ValuePtr MakeDate(const DateTime& date) { return Value::Make(date, DateText(date)); }

ValuePtr MakeDuration(const TimeSpan& span) { return Value::Make(span, SpanText(span)); }

// One shared instance, built on first use; callers share it by reference count.
const ValuePtr& EmptyValue() {
  static const ValuePtr empty = MakeText("");
  return empty;
}

// With an absent operand the other one is returned as the same object, not a copy; other kind
// pairs fall back to GetNumber, where dates and durations count 0.
ValuePtr Add(const ValuePtr& a, const ValuePtr& b) {
  if (!a) return b;
  if (!b) return a;
  ValueKind ka = a->GetKind(), kb = b->GetKind();
  if (ka == ValueKind::Date && kb == ValueKind::Number) return MakeDate(AddDays(a->GetDate(), b->GetNumber()));
  if (ka == ValueKind::Date && kb == ValueKind::Duration) return MakeDate(AddSpan(a->GetDate(), b->GetSpan()));
  if (ka == ValueKind::Duration && kb == ValueKind::Duration)
    return MakeDuration(SpanSum(a->GetSpan(), b->GetSpan()));
  return MakeNumber(a->GetNumber() + b->GetNumber());
}

// An absent left side counts as zero, so the result is the negated right side as a number.
ValuePtr Subtract(const ValuePtr& a, const ValuePtr& b) {
  if (!b) return a;
  if (!a) return MakeNumber(-b->GetNumber());
  ValueKind ka = a->GetKind(), kb = b->GetKind();
  if (ka == ValueKind::Date && kb == ValueKind::Date) return MakeDuration(DateDifference(a->GetDate(), b->GetDate()));
  if (ka == ValueKind::Date && kb == ValueKind::Duration)
    return MakeDate(SubtractSpan(a->GetDate(), b->GetSpan()));
  if (ka == ValueKind::Duration && kb == ValueKind::Duration)
    return MakeDuration(SpanDifference(a->GetSpan(), b->GetSpan()));
  if (ka == ValueKind::Date && kb == ValueKind::Number) return MakeDate(AddDays(a->GetDate(), -b->GetNumber()));
  return MakeNumber(a->GetNumber() - b->GetNumber());
}

// An absent operand makes the product 0 whatever the other side holds.
ValuePtr Multiply(const ValuePtr& a, const ValuePtr& b) {
  if (!a || !b) return MakeNumber(0);
  return MakeNumber(a->GetNumber() * b->GetNumber());
}

// Only an absent divisor yields the error value; a present one is divided as a double.
ValuePtr Divide(const ValuePtr& a, const ValuePtr& b) {
  if (!b) return MakeError(kDivisionByZero);
  if (!a) return MakeNumber(0);
  return MakeNumber(a->GetNumber() / b->GetNumber());
}

// The joined text goes through MakeText, so "1" joined with "2" is text "12" that counts as 12.
ValuePtr Concat(const ValuePtr& a, const ValuePtr& b) {
  if (!a) return b;
  if (!b) return a;
  std::string joined;
  joined.reserve(a->GetText().size() + b->GetText().size());
  joined.append(a->GetText()).append(b->GetText());
  return MakeText(joined);
}

}  // namespace tablyx
