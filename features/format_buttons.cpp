/*
 * Holds the table behind the ten formatting buttons and finds a row by icon name. The x positions
 * step by 20 from 182. Each change is a plain function on the sheet, so the table carries no
 * state.
 */
#include "features/format_buttons.h"

#include "commands/format_cells.h"
#include "model/cell_style.h"

namespace tablyx {

const FormatButton kFormatButtons[10] = {
    {"bold.png", 182, [](Sheet& s) { ToggleFontFlag(s, kBold); }},
    {"italic.png", 202, [](Sheet& s) { ToggleFontFlag(s, kItalic); }},
    {"underline.png", 222, [](Sheet& s) { ToggleFontFlag(s, kUnderline); }},
    {"strike.png", 242, [](Sheet& s) { ToggleFontFlag(s, kStrikeThrough); }},
    {"align_top.png", 262, [](Sheet& s) { SetVerticalAlignment(s, kTop); }},
    {"align_middle.png", 282, [](Sheet& s) { SetVerticalAlignment(s, kMiddle); }},
    {"align_bottom.png", 302, [](Sheet& s) { SetVerticalAlignment(s, kBottom); }},
    {"align_left.png", 322, [](Sheet& s) { SetHorizontalAlignment(s, kLeft); }},
    {"align_centre.png", 342, [](Sheet& s) { SetHorizontalAlignment(s, kCentre); }},
    {"align_right.png", 362, [](Sheet& s) { SetHorizontalAlignment(s, kRight); }},
};

const FormatButton* FindFormatButton(std::string_view icon) {
  // A linear search that compares the icon file name exactly; the first match wins.
  for (const FormatButton& button : kFormatButtons)
    if (icon == button.icon) return &button;
  return nullptr;
}

}  // namespace tablyx
