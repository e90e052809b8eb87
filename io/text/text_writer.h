#pragma once

#include <string>
#include <string_view>

#include "io/text/text_format.h"

namespace tablyx {

class SafeFileWriter;
class Sheet;

// The text written into a CSV field for a cell text: enclosed in double
// quotes, with each quote doubled, when it holds ";", a double quote, CR or
// LF; unchanged otherwise.
std::string QuoteCsvField(std::string_view text);

// Writes rows 1 to the sheet's last row as lines ended by CR LF, each cell's
// shown text followed by the separator, up to the row's last column. Looks
// only at existing rows and cells and creates none.
void WriteTextTable(const Sheet& sheet, TextFormat format, SafeFileWriter& out);

}  // namespace tablyx
