#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/image.h"
#include "platform/keys.h"

namespace tablyx::platform {

class Window;
class Popup;

// An owner-drawn surface. The widget only forwards: each event position is
// turned into canvas pixels once and handed to plain callbacks; while a button
// is held the mouse is captured and positions outside the canvas are clamped
// to its nearest edge pixel, so handlers never see a pixel outside it.
// Drawing goes into Surface(), a canvas-sized image; Update() shows it.
class Canvas : public Control {
 public:
  Canvas(Window& parent, int x, int y, int width, int height);
  Canvas(Popup& parent, int x, int y, int width, int height);
  ~Canvas() override;

  Image& Surface();
  void Update();  // presents Surface() on screen (coalesced by the toolkit)
  void SetCursor(CursorShape shape);
  void SetAcceptsDrops(bool accepts);

  // Typed text, one character (UTF-8) per call; control characters never arrive here.
  std::function<void(const std::string& character)> onCharacter;
  std::function<void(Key key, int modifiers)> onKeyDown;
  std::function<void(Key key, int modifiers)> onKeyUp;
  std::function<void(MouseButton button, int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseMove;
  // The pointer left the canvas.
  std::function<void()> onMouseLeave;
  std::function<void(MouseButton button, int x, int y)> onMouseUp;
  std::function<void(int x, int y)> onDoubleClick;
  // Steps: positive away from the user (vertical) or to the right (horizontal).
  std::function<void(int steps)> onWheel;
  std::function<void(int steps)> onHorizontalWheel;
  std::function<void()> onFocusLost;
  std::function<void(int width, int height)> onResized;
  // Local file paths of files dropped on the canvas.
  std::function<void(const std::vector<std::string>& paths)> onFilesDropped;
};

}  // namespace tablyx::platform
