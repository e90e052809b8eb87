#pragma once

#include <memory>
#include <string_view>

#include "formula/expr_node.h"
#include "formula/language.h"

namespace tablyx {

class Sheet;

// Formula text ("=" first) to a tree bound to the sheet, or none when it does
// not parse. Parsing never fails in any other way, whatever the input.
std::unique_ptr<ExprNode> ParseFormula(std::string_view text, Sheet& sheet, Language language);

}  // namespace tablyx
