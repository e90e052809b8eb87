/*
 * Ties the font-name face, its popup and the scrolling list together. The face opens the popup.
 * The popup canvas's events feed pointer and drag state into the list and repaint it. A release on
 * a name closes the popup, reports the choice, and moves both the face and the list's start to
 * that name.
 */
#include "features/font_name_picker.h"

#include "features/font_list.h"
#include "features/picker_face.h"
#include "model/cell_style.h"
#include "platform/application.h"
#include "platform/canvas.h"

namespace tablyx {

FontNamePicker::FontNamePicker(platform::Canvas& canvas, platform::Window& window, const FontList& fonts,
                               std::function<void(const std::string&)> onChosen)
    : canvas_(canvas), window_(window), fonts_(fonts), onChosen_(std::move(onChosen)), list_(fonts) {
  BindPickerFace(canvas_, popup_, [this] { Open(); });
  SetFontName(DefaultFont()->face);
}

void FontNamePicker::SetFontName(const std::string& name) {
  name_ = name;
  list_.StartAt(fonts_.PositionOf(name));
  PaintPickerFace(canvas_, name);
}

void FontNamePicker::Open() {
  // The room above and below the picker on the screen decides where the list goes.
  const platform::Rect picker = canvas_.ScreenRect();
  const platform::Rect area = platform::ScreenWorkArea();
  const int pickerBottom = picker.y + picker.height, areaBottom = area.y + area.height;
  const int windowTop = picker.y - canvas_.Y();
  // Whichever side has more room wins, and a tie opens upward. A 20-pixel picker at screen y 100
  // in a 1000-pixel work area has 880 pixels below against 100 above, so the list opens below, 880
  // tall.
  const bool below = areaBottom - pickerBottom > picker.y;
  const int x = canvas_.X();
  // Opening above, y is the negative of the window's screen top, so the list starts at screen row
  // 0 and ends at the picker's top.
  const int y = below ? canvas_.Y() + canvas_.Height() - 1 : -windowTop;
  const int height = below ? areaBottom - pickerBottom : picker.y;
  platform::Canvas& list = popup_.Open(window_, x, y, kListWidth, height);
  pointerX_ = pointerY_ = -1;
  PaintList();
  list.onWheel = [this](int notches) {
    list_.Wheel(notches);
    PaintList();
  };
  list.onMouseDown = [this](platform::MouseButton button, int x, int y) {
    if (button != platform::MouseButton::Left) return;
    popup_.Pressed();
    // A press in the right-hand thumb zone starts a drag. Anywhere else it only marks the press
    // for the release.
    if (x > popup_.GetCanvas()->Width() - FontNameList::kThumbZone) list_.BeginThumbDrag(y);
  };
  list.onMouseMove = [this](int x, int y) {
    pointerX_ = x, pointerY_ = y;
    if (list_.IsDragging()) list_.DragThumb(y, popup_.GetCanvas()->Height());
    PaintList();
  };
  list.onMouseUp = [this](platform::MouseButton button, int, int y) {
    if (button == platform::MouseButton::Left && popup_.TakeClick()) ListMouseUp(y);
  };
  list.SetFocus();
}

void FontNamePicker::PaintList() {
  platform::Canvas* list = popup_.GetCanvas();
  if (!list) return;
  list_.Paint(list->Surface(), pointerX_, pointerY_);
  list->Update();
}

void FontNamePicker::ListMouseUp(int y) {
  if (list_.EndThumbDrag()) return;
  const std::optional<int> index = list_.IndexAt(y);
  if (!index) return;
  const std::string chosen = fonts_.Names()[*index];
  // The popup is closed before onChosen_ runs, so the handler already sees it shut.
  popup_.Close();
  if (onChosen_) onChosen_(chosen);
  SetFontName(chosen);
}

}  // namespace tablyx
