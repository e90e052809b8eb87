#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tablyx {

class Sheet;
class SharedStringTable;
class StyleTable;
struct DrawingParts;

// The worksheet part of one sheet: tab colour, row heights, and every cell
// with its format index, formula (English names) and value. Texts go to the
// shared strings, formats to the style table. Appends the part to out; with
// flush, out is handed over in portions while it grows (and then emptied).
void WriteWorksheet(const Sheet& sheet, SharedStringTable& strings, StyleTable& styles, const DrawingParts* drawing,
                    std::string& out, const std::function<void(std::string&)>& flush = {});
std::string WriteWorksheet(const Sheet& sheet, SharedStringTable& strings, StyleTable& styles,
                           const DrawingParts* drawing);

// The number text written for a cell: the value text with "," as ".", or,
// when that is no plain decimal number, the number itself printed.
void AppendNumberText(std::string& out, std::string_view valueText, double number);

}  // namespace tablyx
