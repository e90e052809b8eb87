#pragma once

#include <cstdint>
#include <string_view>

namespace tablyx {

class Sheet;

// The toolbar's font and alignment changes. Each walks the sheet's selection
// (creating its cells) and changes the style of every cell in it.

// One of FontFlags. The selection's first cell decides for all: when it lacks
// the flag every cell gets it, otherwise every cell loses it.
void ToggleFontFlag(Sheet& sheet, int flag);

// A vertical alignment also fixes a general horizontal alignment to what it
// shows (numbers right, the rest left), as the two are chosen together.
void SetVerticalAlignment(Sheet& sheet, int8_t vertical);
void SetHorizontalAlignment(Sheet& sheet, int8_t horizontal);

// Each cell keeps its own size and flags.
void SetFontFace(Sheet& sheet, std::string_view face);
// Each cell keeps its own face and flags.
void SetFontSize(Sheet& sheet, int size);

}  // namespace tablyx
