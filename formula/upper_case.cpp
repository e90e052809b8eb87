/*
 * Upper-cases text onto the end of a string: ASCII bytes are changed in place, and from the first
 * byte at or above 0x80 on, the rest is rebuilt code point by code point with utf8proc.
 */
#include "formula/upper_case.h"

#include <utf8proc.h>

namespace tablyx {

void AppendUpperCase(std::string& out, std::string_view text) {
  size_t start = out.size();
  out.append(text);
  char* data = out.data() + start;
  size_t size = text.size();
  size_t i = 0;
  // Formula tokens are nearly always ASCII: convert in place until the first
  // byte that needs utf8proc.
  for (; i < size; ++i) {
    unsigned char c = static_cast<unsigned char>(data[i]);
    if (c >= 0x80) break;
    if (c >= 'a' && c <= 'z') data[i] = static_cast<char>(c - 'a' + 'A');
  }
  if (i == size) return;
  // Cut the copy back to the ASCII prefix already done, because an upper-case code point may
  // encode to a different byte length than its lower-case form, so the tail cannot be changed in
  // place.
  out.resize(start + i);
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  while (i < size) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      ++i;
      continue;
    }
    utf8proc_int32_t codePoint = 0;
    utf8proc_ssize_t length = utf8proc_iterate(bytes + i, static_cast<utf8proc_ssize_t>(size - i), &codePoint);
    // A byte that starts no valid sequence is copied alone, and decoding resumes at the next byte.
    if (length <= 0) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    utf8proc_uint8_t encoded[4];
    utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_toupper(codePoint), encoded);
    out.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(written));
    i += static_cast<size_t>(length);
  }
}

std::string UpperCase(std::string_view text) {
  std::string out;
  // Upper-casing mostly keeps the byte count, so this usually avoids regrowth.
  out.reserve(text.size());
  AppendUpperCase(out, text);
  return out;
}

}  // namespace tablyx
