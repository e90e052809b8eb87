#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formula/language.h"

namespace tablyx {

// Whether an upper-case token is a number as files write it: digits, an
// optional fraction and an optional exponent ("12", "1.5", "1E5"), nothing else.
bool IsFileNumberToken(std::string_view token);

// Formula text beyond this is refused before any token is made: a token list
// costs some thirty times its text, and no formula a person writes, nor one
// other programs store, comes near it.
inline constexpr size_t kMaxFormulaBytes = size_t{1} << 20;

// The tokens of a formula text, the empty end token last. A text longer than
// kMaxFormulaBytes gives the end token alone, which parses as no formula.
std::vector<std::string> Tokenize(std::string_view text, Language language);
// The same into a list that may be reused from call to call.
void TokenizeInto(std::string_view text, Language language, std::vector<std::string>& tokens);

}  // namespace tablyx
