/*
 * Checks and repairs UTF-8 with a single decoder, SequenceLength, which accepts only well-formed
 * sequences. IsValidUtf8 skips a leading ASCII run eight bytes at a time, then walks the rest
 * sequence by sequence. RepairUtf8 copies each valid sequence and writes U+FFFD for each byte that
 * starts none, then moves on by one byte.
 */
#include "io/text/utf8_repair.h"

#include <cstdint>
#include <cstring>

namespace tablyx {
namespace {

// Length of the well-formed sequence at p (with size bytes available), or 0.
size_t SequenceLength(const unsigned char* p, size_t size) {
  unsigned char c = p[0];
  if (c < 0x80) return 1;
  auto cont = [&](size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < size && p[i] >= low && p[i] <= high;
  };
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    // After E0 the second byte must be at least A0, which rules out overlong forms; after ED it
    // may be at most 9F, which rules out surrogates.
    unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
    unsigned char high = c == 0xED ? 0x9F : 0xBF;
    return cont(1, low, high) && cont(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    // After F0 the second byte must be at least 90, ruling out overlong forms; after F4 it may be
    // at most 8F, which keeps the code point within U+10FFFF.
    unsigned char low = c == 0xF0 ? 0x90 : 0x80;
    unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
    return cont(1, low, high) && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}

// Skips the leading ASCII bytes eight at a time.
size_t AsciiPrefix(const unsigned char* p, size_t size) {
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    // Any byte with its high bit set ends the fast scan, and the byte loop below then stops on
    // that byte.
    if (word & 0x8080808080808080ull) break;
  }
  while (i < size && p[i] < 0x80) ++i;
  return i;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  auto p = reinterpret_cast<const unsigned char*>(text.data());
  size_t size = text.size();
  size_t i = AsciiPrefix(p, size);
  while (i < size) {
    size_t n = SequenceLength(p + i, size - i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void RepairUtf8(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size() + 8);
  auto p = reinterpret_cast<const unsigned char*>(text.data());
  size_t size = text.size();
  size_t i = 0;
  while (i < size) {
    size_t n = SequenceLength(p + i, size - i);
    if (n == 0) {
      out.append("\xEF\xBF\xBD");
      ++i;
    } else {
      out.append(text.data() + i, n);
      i += n;
    }
  }
}

}  // namespace tablyx
