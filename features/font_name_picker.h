#pragma once

#include <functional>
#include <string>

#include "features/font_name_list.h"
#include "features/picker_popup.h"

namespace tablyx::platform {
class Canvas;
class Window;
}  // namespace tablyx::platform

namespace tablyx {

class FontList;

// The toolbar's font face: shows the active cell's face and opens the list
// of installed faces, above or below itself wherever the screen has more room.
class FontNamePicker {
 public:
  static constexpr int kListWidth = 250;

  // onChosen applies a face to the selection; the picker then shows it.
  FontNamePicker(platform::Canvas& canvas, platform::Window& window, const FontList& fonts,
                 std::function<void(const std::string&)> onChosen);

  void SetFontName(const std::string& name);
  const std::string& GetFontName() const { return name_; }
  PickerPopup& GetPopup() { return popup_; }
  const FontNameList& GetList() const { return list_; }

 private:
  void Open();
  void PaintList();
  void ListMouseUp(int y);

  platform::Canvas& canvas_;
  platform::Window& window_;
  const FontList& fonts_;
  std::function<void(const std::string&)> onChosen_;
  FontNameList list_;
  PickerPopup popup_;
  std::string name_;
  int pointerX_ = -1, pointerY_ = -1;
};

}  // namespace tablyx
