#pragma once

#include <string>
#include <string_view>

namespace tablyx {

// Upper case per code point, for every script ("zählenwenn" gives
// "ZÄHLENWENN"); bytes that are no valid UTF-8 stay as they are.
void AppendUpperCase(std::string& out, std::string_view text);
std::string UpperCase(std::string_view text);

}  // namespace tablyx
