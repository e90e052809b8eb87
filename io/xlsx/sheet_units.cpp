#include "io/xlsx/sheet_units.h"

#include <cmath>

namespace tablyx {

namespace {

constexpr double kMaxColumnPixels = 100000;  // far beyond any screen
// The half pixel a reader adds before it truncates: 128/256 of a character,
// taken as whole 256ths of the digit width (18/256 × 7).
constexpr double kRounding = 18.0 / 256.0 * kDigitPixels;

}  // namespace

double PixelsToCharacters(int pixels) { return pixels / kDigitPixels; }

int CharactersToPixels(double characters) {
  if (!std::isfinite(characters) || characters <= 0) return 0;
  double pixels = std::floor(characters * kDigitPixels + kRounding);
  return static_cast<int>(pixels > kMaxColumnPixels ? kMaxColumnPixels : pixels);
}

}  // namespace tablyx
