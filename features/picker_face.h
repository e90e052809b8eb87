#pragma once

#include <functional>
#include <string_view>

#include "platform/colour.h"

namespace tablyx::platform {
class Canvas;
class Image;
}  // namespace tablyx::platform

namespace tablyx {

class PickerPopup;

inline constexpr platform::Colour kPickerHover = 0xeeeeee;
inline constexpr platform::Colour kPickerArrow = 0x888888;
inline constexpr platform::Colour kPickerWhite = 0xffffff;

// What the font-name and font-size pickers show on the toolbar: the current
// choice and a down arrow, drawn like a closed combo box.
void PaintPickerFace(platform::Canvas& canvas, std::string_view text);

// A one-pixel frame along the image's edges.
void DrawOutline(platform::Image& image, platform::Colour colour);

// The pointer's hover frame of a picker: drawn on entering, white on leaving.
void ShowPickerHover(platform::Canvas& canvas, bool hovered);

// The face's events: the hover frame follows the pointer, and a left click
// opens the popup, or closes it when it is open. The click that closed the
// popup by leaving it does not open it again.
void BindPickerFace(platform::Canvas& canvas, PickerPopup& popup, std::function<void()> open);

}  // namespace tablyx
