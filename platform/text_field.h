#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/control.h"

namespace tablyx {
struct FontSpec;
}

namespace tablyx::platform {

class Popup;

// A borderless single-line text field.
class TextField : public Control {
 public:
  TextField(Window& parent, int x, int y, int width, int height, const FontSpec* font);
  TextField(Popup& parent, int x, int y, int width, int height, const FontSpec* font);
  ~TextField() override;
  std::string Text() const;
  // Setting the text is not a user edit: onTextEdited does not fire.
  void SetText(std::string_view utf8);
  void SelectAll();
  void SetColours(Colour background, Colour text);
  std::function<void()> onFocusLost;
  std::function<void(const std::string& text)> onTextEdited;
  std::function<void()> onReturn;
  std::function<void()> onEscape;
};

}  // namespace tablyx::platform
