/*
 * Toolkit-free input vocabulary; the Modifiers values are single bits combined with |, where zero
 * means none.
 */
#pragma once

namespace tablyx::platform {

enum class Key { Left, Right, Up, Down, Backspace, Escape, Tab, Return, Delete, PageUp, PageDown, Home, Other };

enum Modifiers : int { kNoModifier = 0, kShift = 1, kControl = 2, kAlt = 4 };

enum class MouseButton { Left, Right };

enum class CursorShape { Arrow, UpDown, LeftRight };

}  // namespace tablyx::platform
