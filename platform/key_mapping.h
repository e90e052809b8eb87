/*
 * Translates the toolkit's key codes and modifier flags into the platform Key and Modifiers
 * values, so code above the platform layer never handles toolkit types.
 */
#pragma once

// Private to platform/: toolkit keys and modifiers in the canvas's vocabulary.

#include <Qt>

#include "platform/keys.h"

namespace tablyx::platform {

inline Key ToKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Tab: return Key::Tab;
    // Backtab (Shift+Tab) folds into Tab and keypad Enter into Return; whether Shift was held is
    // left to the modifiers reported alongside.
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Return: return Key::Return;
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Home: return Key::Home;
    default: return Key::Other;
  }
}

// Builds a bit set: Shift with Control gives 1 | 2 = 3, and any other toolkit modifier is dropped.
inline int ToModifiers(Qt::KeyboardModifiers modifiers) {
  int result = kNoModifier;
  if (modifiers & Qt::ShiftModifier) result |= kShift;
  if (modifiers & Qt::ControlModifier) result |= kControl;
  if (modifiers & Qt::AltModifier) result |= kAlt;
  return result;
}

}  // namespace tablyx::platform
