/*
 * Small parsers and formatters for the texts of spreadsheet XML parts. Numbers, indexes and rows
 * are read with std::from_chars after trimming, and must use up the whole text. References, flags
 * and dates are read by hand. FileNumberText turns a stored number back into display text, the
 * _xHHHH_ helpers decode escaped characters, and NormaliseFileFormula rewrites AVG calls. The
 * functions share no state.
 */
#include "io/xlsx/read/file_texts.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "formula/value.h"
#include "model/column_letters.h"

namespace tablyx {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Fixed digits with an optional sign and one optional fraction.
bool IsPlainDecimal(std::string_view text, int& significant) {
  // significant counts the digits after the leading zeros, and the point does not stop the count:
  // "0.0050" gives 2 and "-1.50" gives 3. A lone sign, "." and "5." fail, while ".5" passes.
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  size_t digits = 0;
  bool point = false, leading = true;
  significant = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.') {
      if (point) return false;
      point = true;
      continue;
    }
    if (!IsDigit(c)) return false;
    ++digits;
    if (leading && c == '0') continue;
    leading = false;
    ++significant;
  }
  // digits > 0 is tested first, so text.back() is never read on an empty text.
  return digits > 0 && text.back() != '.';
}

}  // namespace

bool ParseIndex(std::string_view text, uint32_t& index) {
  text = Trim(text);
  if (text.empty()) return false;
  // from_chars into uint32_t takes no sign, so "-1" and "+1" fail, and so does any value above
  // 4294967295.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseRowNumber(std::string_view text, int32_t& row) {
  text = Trim(text);
  int32_t value = 0;
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a minus sign, but "0" and negative values fail the value check.
  // "2147483648" overflows and fails.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return false;
  row = value;
  return true;
}

bool ParseDecimal(std::string_view text, double& number) {
  text = Trim(text);
  // from_chars does not accept a leading '+', so one is dropped first. "1E400" is out of range and
  // fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseReferenceColumn(std::string_view reference, int32_t& column) {
  // Files may write the letters in lower case; no column has more than seven.
  char letters[8];
  size_t count = 0;
  for (; count < reference.size() && IsLetter(reference[count]); ++count) {
    // count reaching 8 means a ninth letter follows, and the buffer holds only eight.
    if (count == sizeof letters) return false;
    letters[count] = Upper(reference[count]);
  }
  // The letters must be followed by a digit: "B" and "B$2" fail, and "ab12" looks up "AB".
  if (count == 0 || count >= reference.size() || !IsDigit(reference[count])) return false;
  std::optional<int32_t> index = ColumnIndex(std::string_view(letters, count));
  if (!index) return false;
  column = *index;
  return true;
}

bool IsTrue(std::string_view text) {
  text = Trim(text);
  if (text == "1") return true;
  if (text.size() != 4) return false;
  return Upper(text[0]) == 'T' && Upper(text[1]) == 'R' && Upper(text[2]) == 'U' && Upper(text[3]) == 'E';
}

bool ParseIsoDate(std::string_view text, DateTime& date) {
  text = Trim(text);
  auto field = [&](size_t at, size_t length, int& out) {
    if (text.size() < at + length) return false;
    out = 0;
    for (size_t i = at; i < at + length; ++i) {
      if (!IsDigit(text[i])) return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int year, month, day;
  // The size check comes before text[4] and text[7] are read. field itself checks the length of
  // each number.
  if (!field(0, 4, year) || text.size() < 10 || text[4] != '-' || !field(5, 2, month) || text[7] != '-' ||
      !field(8, 2, day))
    return false;
  // Only the character after the day is checked; anything after it is not read.
  if (text.size() > 10 && text[10] != 'T' && text[10] != ' ') return false;
  // Year 0, month 13 and days past DaysInMonth all fail.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) return false;
  // The value is reset, so nothing but year, month and day comes from the text.
  date = DateTime{};
  date.year = static_cast<int16_t>(year);
  date.month = static_cast<int16_t>(month);
  date.day = static_cast<int16_t>(day);
  return true;
}

std::string FileNumberText(std::string_view stored, double number) {
  int significant = 0;
  // A plain decimal of at most 15 significant digits is returned as stored, so "1.50" keeps its
  // trailing zero.
  if (IsPlainDecimal(Trim(stored), significant) && significant <= 15) return std::string(stored);
  if (!std::isfinite(number)) return NumberText(number);
  // This also catches -0, which compares equal to 0.
  if (number == 0) return "0";
  // d.dddddddddddddde+XX: fifteen significant digits and the exponent.
  char buffer[64];
  // A precision of 14 after the point gives 15 significant digits, rounded.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific, 14);
  if (error != std::errc()) return NumberText(number);
  std::string_view text(buffer, static_cast<size_t>(end - buffer));
  bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (IsDigit(c)) digits += c;
  int exponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // Exponents from -5 to 14 are written without E. Exponent -3 with digits "15" gives "0.0015",
  // exponent 1 with "314159" gives "31.4159", and exponent 3 with "12" gives "1200".
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
      out += digits;
      out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      out.append(digits, 0, static_cast<size_t>(exponent) + 1);
      out += '.';
      out.append(digits, static_cast<size_t>(exponent) + 1);
    }
    return out;
  }
  // Otherwise the result is one digit, the rest as a fraction, and the exponent without leading
  // zeros: 1.5e20 gives "1.5E+20" and 1e-7 gives "1E-7".
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += exponent < 0 ? "E-" : "E+";
  out += std::to_string(exponent < 0 ? -exponent : exponent);
  return out;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code point of an escape "_xHHHH_" at text[i], or -1.
int EscapeAt(std::string_view text, size_t i) {
  // An escape needs all seven characters. "_x000D_" gives 13, while "_x00zz_" or a text that ends
  // too early gives -1.
  if (i + 7 > text.size() || text[i] != '_' || text[i + 1] != 'x' || text[i + 6] != '_') return -1;
  int code = 0;
  for (size_t k = i + 2; k < i + 6; ++k) {
    int digit = HexDigit(text[k]);
    if (digit < 0) return -1;
    code = code * 16 + digit;
  }
  return code;
}

void AppendUtf8(std::string& out, int code) {
  if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;  // a lone surrogate is no character
  // Four hex digits give at most 0xFFFF, so three bytes always suffice; 0xE9 becomes 0xC3 0xA9.
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

bool HasEscapedCharacters(std::string_view text) {
  // The search resumes one past each "_x", so an escape that starts right after a failed candidate
  // is still found.
  for (size_t i = text.find("_x"); i != std::string_view::npos; i = text.find("_x", i + 1))
    if (EscapeAt(text, i) >= 0) return true;
  return false;
}

std::string DecodeEscapedCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    int code = EscapeAt(text, i);
    if (code < 0) {
      out.push_back(text[i++]);
      continue;
    }
    // The seven characters of an escape are consumed together. So in "_x005F_x0041_" the second
    // escape loses its leading "_", and "_x0041_" is kept as literal text.
    i += 7;
    AppendUtf8(out, code);  // "_x005F_" is the "_" of a literal "_xHHHH_"
  }
  return out;
}

ValuePtr FileTextValue(std::string_view text) {
  // Only the first character decides: "=A1" becomes text as it stands, and everything else goes
  // through MakeValue.
  if (!text.empty() && text.front() == '=') return MakeText(text);
  return MakeValue(text);
}

std::string NormaliseFileFormula(std::string_view formula) {
  std::string out;
  out.reserve(formula.size() + 8);
  size_t i = 0;
  while (i < formula.size()) {
    char c = formula[i];
    // An unclosed literal runs to the end. A doubled quote, as in "a""b", just closes one literal
    // and opens the next, and both are copied.
    if (c == '"') {  // a text literal is copied untouched
      size_t close = formula.find('"', i + 1);
      size_t end = close == std::string_view::npos ? formula.size() : close + 1;
      out.append(formula.substr(i, end - i));
      i = end;
      continue;
    }
    // Words are read whole, including digits, dots and '$', so "A1", "$B$2" and "MYAVG" are never
    // split and only a complete word can match AVG.
    if (IsLetter(c) || c == '_') {
      size_t start = i;
      while (i < formula.size() && (IsLetter(formula[i]) || IsDigit(formula[i]) || formula[i] == '_' ||
                                    formula[i] == '.' || formula[i] == '$'))
        ++i;
      std::string_view word = formula.substr(start, i - start);
      size_t next = i;
      while (next < formula.size() && formula[next] == ' ') ++next;
      bool call = next < formula.size() && formula[next] == '(';
      if (call && word.size() == 3 && Upper(word[0]) == 'A' && Upper(word[1]) == 'V' && Upper(word[2]) == 'G')
        out += "AVERAGE";
      else
        out.append(word);
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace tablyx
