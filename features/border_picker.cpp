/*
 * Drives a two-part border button: pointer position picks which half is highlighted, and a left
 * click on the arrow half opens or closes a popup. Opening the popup captures the current borders
 * of the active sheet's selection, and whether it spans several rows or columns. The popup
 * repaints on every pointer move. A click in it either picks a line style or toggles a preset and
 * writes the borders back to the selection.
 */
#include "features/border_picker.h"

#include "features/border_popup_painter.h"
#include "features/picker_face.h"
#include "model/sheet.h"
#include "platform/canvas.h"

namespace tablyx {
namespace {

// Pixel offset where the arrow half begins; any x at or past it counts as the arrow.
constexpr int kArrowZoneX = 20;

}  // namespace

BorderPicker::BorderPicker(platform::Canvas& canvas, platform::Window& window, std::function<Sheet&()> activeSheet,
                           std::function<void()> repaint)
    : canvas_(canvas), window_(window), activeSheet_(std::move(activeSheet)), repaint_(std::move(repaint)) {
  canvas_.onMouseMove = [this](int x, int) { Hover(x); };
  canvas_.onMouseLeave = [this] {
    hoverZone_ = 0;
    PaintFace();
  };
  canvas_.onMouseDown = [this](platform::MouseButton button, int x, int) {
    // The square half has no action of its own.
    if (button != platform::MouseButton::Left || x < kArrowZoneX || popup_.SwallowsClick()) return;
    // A click on the arrow while the popup is open closes it instead of reopening it.
    if (popup_.IsOpen()) return popup_.Close();
    Open();
  };
  PaintFace();
}

void BorderPicker::PaintFace() {
  PaintBorderPickerFace(canvas_.Surface(), hoverZone_);
  // Recording the painted zone lets Hover skip repainting while the pointer stays in one half.
  paintedZone_ = hoverZone_;
  canvas_.Update();
}

void BorderPicker::Hover(int x) {
  // Zone 1 is the square half and 2 the arrow half; 0, set on leave, means neither. For example,
  // x=5 gives 1 and x=25 gives 2.
  hoverZone_ = x >= kArrowZoneX ? 2 : 1;
  if (hoverZone_ != paintedZone_) PaintFace();
  ShowPickerHover(canvas_, true);
}

void BorderPicker::Open() {
  platform::Canvas& popup =
      popup_.Open(window_, canvas_.X(), canvas_.Y() + canvas_.Height() - 1, kPopupWidth, kPopupHeight);
  Range& selection = activeSheet_().GetSelection();
  GatherBorders(selection, edges_);
  manyRows_ = selection.GetLastRow() != selection.GetFirstRow();
  manyColumns_ = selection.GetLastColumn() != selection.GetFirstColumn();
  // With -1 for both, no pointer position is inside the popup until the first move.
  pointerX_ = pointerY_ = -1;
  PaintPopup();
  popup.onMouseMove = [this](int x, int y) {
    pointerX_ = x, pointerY_ = y;
    PaintPopup();
  };
  popup.onMouseDown = [this](platform::MouseButton button, int, int) {
    if (button == platform::MouseButton::Left) popup_.Pressed();
  };
  popup.onMouseUp = [this](platform::MouseButton button, int x, int y) {
    // A click acts only on release, and only when TakeClick accepts it after a press recorded by
    // Pressed.
    if (button == platform::MouseButton::Left && popup_.TakeClick()) PopupClick(x, y);
  };
  popup.SetFocus();
}

void BorderPicker::PaintPopup() {
  platform::Canvas* popup = popup_.GetCanvas();
  if (!popup) return;
  PaintBorderPopup(popup->Surface(),
                   {edges_, manyRows_, manyColumns_, chosenIndex_, pointerX_, pointerY_});
  popup->Update();
}

void BorderPicker::PopupClick(int x, int y) {
  // Style entries are checked first, and choosing one only repaints without changing the sheet.
  if (const int entry = StyleEntryAt(x, y); entry >= 0) {
    chosenIndex_ = entry;
    return PaintPopup();
  }
  const int preset = PresetEntryAt(x, y);
  if (preset < 0) return;
  ToggleBorderPreset(edges_, kBorderPresets[preset], chosenIndex_ + 1, 0);
  Sheet& sheet = activeSheet_();
  // The selection is read again here rather than reused from Open.
  ApplyBorders(sheet, sheet.GetSelection(), edges_);
  if (repaint_) repaint_();
  PaintPopup();
}

}  // namespace tablyx
