/*
 * A small recursive JSON reader for test data. Parse starts ParseValue at offset 0; ParseValue
 * picks a branch by the first character after whitespace and recurses into objects and arrays, all
 * moving one shared offset forward. Each Json holds its kind plus the one payload field that kind
 * uses. Expected characters such as the colon after a key and closing brackets are stepped over
 * without being checked, and input that ends early yields a null or partial value rather than an
 * error. operator[] returns a shared null value for absent keys, so lookups can be chained.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tablyx::testing {

// Just enough JSON to read the oracles of the interop fixtures.
struct Json {
  // Only the field for the current kind is filled; the others keep their defaults.
  enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::map<std::string, Json> members;

  bool IsNull() const { return kind == kNull; }
  const Json& operator[](const std::string& key) const {
    // A function-local static, so the returned reference stays valid after the call and a chain of
    // lookups on missing keys keeps yielding null.
    static const Json none;
    auto it = members.find(key);
    return it == members.end() ? none : it->second;
  }
  bool Has(const std::string& key) const { return members.count(key) != 0; }

  static Json Parse(std::string_view text) {
    size_t at = 0;
    return ParseValue(text, at);
  }

 private:
  static void Skip(std::string_view s, size_t& at) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\r' || s[at] == '\t')) ++at;
  }
  // Encodes one code point as 1 to 4 bytes of UTF-8. For example, 0xE9 is below 0x800 and gives
  // 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
  static void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  // Expects at to be on the opening quote and leaves it just past the closing quote. Any escaped
  // character without a case here, such as a quote, backslash or slash, is added as it stands.
  static std::string ParseString(std::string_view s, size_t& at) {
    std::string out;
    ++at;  // opening quote
    while (at < s.size() && s[at] != '"') {
      char c = s[at++];
      if (c != '\\') {
        out += c;
        continue;
      }
      char e = s[at++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          uint32_t c1 = static_cast<uint32_t>(std::strtoul(std::string(s.substr(at, 4)).c_str(), nullptr, 16));
          at += 4;
          if (c1 >= 0xD800 && c1 < 0xDC00 && s.substr(at, 2) == "\\u") {
            uint32_t c2 = static_cast<uint32_t>(std::strtoul(std::string(s.substr(at + 2, 4)).c_str(), nullptr, 16));
            at += 6;
            c1 = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
          }
          AppendUtf8(out, c1);
          break;
        }
        default: out += e;
      }
    }
    ++at;  // closing quote
    return out;
  }
  static Json ParseValue(std::string_view s, size_t& at) {
    Skip(s, at);
    Json value;
    if (at >= s.size()) return value;
    char c = s[at];
    if (c == '{') {
      value.kind = kObject;
      ++at;
      for (;;) {
        Skip(s, at);
        // A closing brace or the end of the input ends the loop; a comma is consumed only when
        // present.
        if (at >= s.size() || s[at] == '}') break;
        std::string key = ParseString(s, at);
        Skip(s, at);
        ++at;  // ':'
        value.members[key] = ParseValue(s, at);
        Skip(s, at);
        if (at < s.size() && s[at] == ',') ++at;
      }
      // Steps over the closing brace.
      ++at;
    } else if (c == '[') {
      value.kind = kArray;
      ++at;
      for (;;) {
        Skip(s, at);
        if (at >= s.size() || s[at] == ']') break;
        value.items.push_back(ParseValue(s, at));
        Skip(s, at);
        if (at < s.size() && s[at] == ',') ++at;
      }
      ++at;
    } else if (c == '"') {
      value.kind = kString;
      value.text = ParseString(s, at);
    } else if (s.substr(at, 4) == "true" || s.substr(at, 5) == "false") {
      value.kind = kBool;
      // A value starting with t is true; the test above already matched one of the two words.
      value.boolean = c == 't';
      at += value.boolean ? 4 : 5;
    } else if (s.substr(at, 4) == "null") {
      // null keeps the default kind.
      at += 4;
    } else {
      value.kind = kNumber;
      char* end = nullptr;
      // strtod needs a terminated string, so at most 64 characters are copied, and the offset
      // advances by what strtod consumed.
      std::string rest(s.substr(at, 64));
      value.number = std::strtod(rest.c_str(), &end);
      at += static_cast<size_t>(end - rest.c_str());
    }
    return value;
  }
};

}  // namespace tablyx::testing
