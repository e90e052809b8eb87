#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablyx {
struct FontSpec;
}

namespace tablyx::platform {

// Flags as in the core's FontSpec: 256 bold, 512 italic, 4 underline, 8 strike-through.
// Fonts are loaded on first use and kept until the process ends (they hang off the
// core's FontSpec cache record), so drawing code may pass them around freely.
struct Font {
  const FontSpec* spec;  // from tablyx::GetFont (model/cell_style.h)
};

// The installed font families: full names without "@", each once, sorted
// ascending without regard to case.
std::vector<std::string> InstalledFontFamilies();

}  // namespace tablyx::platform
