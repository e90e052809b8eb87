#pragma once

#include <string_view>

namespace tablyx {

class Sheet;

// The ten toolbar buttons that change the style of the selection, which
// differ only in their icon, their place and the change they make.
struct FormatButton {
  const char* icon;  // resources/ file name
  int x;             // left edge on the toolbar; every button is 16 x 16 at y 2
  void (*change)(Sheet& sheet);
};

extern const FormatButton kFormatButtons[10];

// The row for a toolbar icon; none for the buttons that format nothing.
const FormatButton* FindFormatButton(std::string_view icon);

}  // namespace tablyx
