#pragma once

// Input as a user would give it, for tests: each call goes through the
// toolkit's event delivery (shortcuts, focus, capture) and returns once the
// events were handled. Only the tests link this.

#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace tablyx::platform {

class Control;
class ToolWindow;
class Window;

namespace simulate {

// Shows the window and makes it the active one, so that focus and
// window-wide shortcuts behave as on a desktop. False when the toolkit refused.
bool ActivateWindow(Window& window);
// A key combination such as "Return", "Delete" or "Ctrl+V", pressed and
// released on the control that has the keyboard focus (or the window).
void PressKeys(Window& window, std::string_view keys);
// Only the press, or only the release, each to whatever has the focus at that
// moment: a press that moves the focus lets the release land elsewhere.
void KeyDown(Window& window, std::string_view keys);
void KeyUp(Window& window, std::string_view keys);
// Typed text, one key per character, into the control that has the focus.
void TypeText(Window& window, std::string_view utf8);
// The focus comes back to the control as it does when a dialog over its
// window closes.
void FocusAsWindowReturns(Control& control);
void MousePress(Control& control, MouseButton button, int x, int y);
void MouseMove(Control& control, int x, int y);
void MouseRelease(Control& control, MouseButton button, int x, int y);
void DoubleClick(Control& control, int x, int y);
// Wheel notches: vertical away from the user, horizontal to the right.
void Wheel(Control& control, int verticalSteps, int horizontalSteps);
void DropFiles(Control& control, const std::vector<std::string>& paths);
// A click on the tool window's push button with that label; false when there is none.
bool ClickButton(ToolWindow& tool, std::string_view label);
// While refused, clipboard writes fail as if another program held it open.
void RefuseClipboardWrites(bool refuse);

}  // namespace simulate
}  // namespace tablyx::platform
