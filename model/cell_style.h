#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tablyx {

using Colour = uint32_t;  // 0xBBGGRR, red in the low byte

enum FontFlags : int { kUnderline = 4, kStrikeThrough = 8, kBold = 256, kItalic = 512 };

// A cached font description; records live until the process ends, so two
// styles have the same font exactly when they point at the same record.
struct FontSpec {
  std::string face;
  int size = 0;
  int flags = 0;
  // Set by the platform layer when it loads the font; the core never reads it.
  mutable void* loaded = nullptr;
};

const FontSpec* GetFont(std::string_view face, int size, int flags);
const FontSpec* DefaultFont();  // "Arial", 10, no flags

// 0 none, 1 dotted, 2 short dashes, 3 dashes, 4 thin, 5 medium, 6 double.
struct BorderLine {
  Colour colour = 0;
  int32_t lineStyle = 0;
  bool operator==(const BorderLine&) const = default;
};

enum class Edge { Top, Bottom, Left, Right };

enum VerticalAlignment : int8_t { kBottom = 0, kMiddle = 1, kTop = 2 };
enum HorizontalAlignment : int8_t { kGeneral = 0, kLeft = 1, kCentre = 2, kRight = 3 };

// The formatting a cell owns. Its four edge lines are shared with the
// neighbouring cells and live in the sheet (Cell::GetBorder).
struct CellStyle {
  const FontSpec* font = DefaultFont();
  Colour fill = 0xffffff;
  Colour textColour = 0x000000;
  int8_t vertical = kMiddle;
  int8_t horizontal = kGeneral;
};

CellStyle NewStyle();
// The style used where a style is needed but no cell exists.
const CellStyle& DefaultStyle();

}  // namespace tablyx
