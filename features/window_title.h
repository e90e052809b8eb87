#pragma once

#include <string>
#include <string_view>

namespace tablyx {

inline constexpr std::string_view kTitleSuffix = " - Tablyx 0.16";

// The file-name part of a workbook name, extension included, followed by
// the program's name: "Bericht.csv - Tablyx 0.16".
std::string WindowTitle(std::string_view workbookName);

}  // namespace tablyx
