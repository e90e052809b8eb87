#pragma once

#include <cstdint>

#include "model/cell_style.h"

namespace tablyx {

// What a new sheet's tab looks like; a file names only other colours.
inline constexpr Colour kDefaultTabColour = 0xffffff;

// The widest and tallest sheet other programs hold: column XFD, row 1,048,576.
inline constexpr int32_t kLastFileColumn = 16383;
inline constexpr int32_t kLastFileRow = 1048576;

// Column widths: files count characters of the widest digit (7 pixels for
// the default font) with the cell padding included; a reader takes the whole
// pixels of width × 7 + 0.49. Our widths go as pixels / 7, which comes back
// as the same pixels.
inline constexpr double kDigitPixels = 7;
double PixelsToCharacters(int pixels);
int CharactersToPixels(double characters);

}  // namespace tablyx
