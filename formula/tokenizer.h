#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula/language.h"

namespace tablyx {

// Whether an upper-case token is a number as files write it: digits, an
// optional fraction and an optional exponent ("12", "1.5", "1E5"), nothing else.
bool IsFileNumberToken(std::string_view token);

// The tokens of a formula text, the empty end token last.
std::vector<std::string> Tokenize(std::string_view text, Language language);
// The same into a list that may be reused from call to call.
void TokenizeInto(std::string_view text, Language language, std::vector<std::string>& tokens);

}  // namespace tablyx
