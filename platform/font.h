#pragma once

#include <string>
#include <vector>

namespace tablyx::platform {

// The installed font families: full names without "@", each once, sorted
// ascending without regard to case.
std::vector<std::string> InstalledFontFamilies();

}  // namespace tablyx::platform
