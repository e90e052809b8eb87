#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula/language.h"

namespace tablyx {

// The tokens of a formula text, the empty end token last.
std::vector<std::string> Tokenize(std::string_view text, Language language);
// The same into a list that may be reused from call to call.
void TokenizeInto(std::string_view text, Language language, std::vector<std::string>& tokens);

}  // namespace tablyx
