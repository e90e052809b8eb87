#pragma once

#include <string>
#include <string_view>

namespace tablyx {

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or code
// points above U+10FFFF).
bool IsValidUtf8(std::string_view text);
// Copies text to out, every byte that starts no well-formed sequence
// replaced by U+FFFD.
void RepairUtf8(std::string_view text, std::string& out);

}  // namespace tablyx
