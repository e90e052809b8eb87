/*
 * A FilterPopup owns a popup window, a canvas on it and a FilterPopupModel. Canvas events go to
 * the model, and a repaint follows when the model asks for one. The model also marks the popup as
 * open: Closed drops it, and every handler returns early without it, so events after closing do
 * nothing. Closing can come from Close, Escape, focus loss or the window's onClosed notice, and
 * all of these reach Closed. Destruction clears onClosed, then frees the canvas before the window.
 */
#include "features/filter_popup.h"

#include "commands/filter_commands.h"
#include "features/filter_popup_painter.h"
#include "model/auto_filter.h"
#include "model/filter_popup_layout.h"
#include "model/filter_popup_model.h"
#include "platform/canvas.h"
#include "platform/popup.h"

namespace tablyx {

using namespace filter_popup;

FilterPopup::FilterPopup(platform::Window& window, int x, int y, AutoFilter& filter, int32_t column,
                         std::function<void()> repaintGrid)
    : popup_(std::make_unique<platform::Popup>(window, x, y, kWidth, kHeight)),
      canvas_(std::make_unique<platform::Canvas>(*popup_, 0, 0, kWidth, kHeight)),
      model_(std::make_unique<FilterPopupModel>(filter, column)),
      filter_(&filter),
      repaintGrid_(std::move(repaintGrid)) {
  // Painting before Show means the first frame is already drawn. The focus is taken last, so that
  // keys and focus loss reach the canvas.
  Paint();
  Bind();
  popup_->FreeWindowOnClose();
  popup_->Show();
  canvas_->SetFocus();
}

FilterPopup::~FilterPopup() {
  // The canvas lives in the popup's window: it goes first.
  popup_->onClosed = nullptr;
  canvas_.reset();
  popup_.reset();
}

// Both the model and the window must still be open.
bool FilterPopup::IsOpen() const { return model_ && popup_->IsOpen(); }

void FilterPopup::Close() {
  if (popup_->IsOpen()) popup_->Close();
  // Closed runs even when the window is already closed, so the model is always dropped.
  Closed();
}

void FilterPopup::Bind() {
  platform::Canvas& canvas = *canvas_;
  canvas.onMouseDown = [this](platform::MouseButton button, int x, int y) {
    if (button == platform::MouseButton::Left) Click(x, y);
  };
  // Repaints only when the model reports a change.
  canvas.onMouseMove = [this](int, int y) {
    if (model_ && model_->MouseMove(y) == PopupOutcome::RepaintPopup) Paint();
  };
  canvas.onMouseUp = [this](platform::MouseButton, int, int) {
    if (model_) model_->MouseUp();
  };
  canvas.onWheel = [this](int steps) {
    if (!model_) return;
    model_->Wheel(steps);
    Paint();
  };
  canvas.onCharacter = [this](const std::string& text) {
    if (!model_) return;
    model_->TypeText(text);
    Paint();
  };
  canvas.onKeyDown = [this](platform::Key key, int) { KeyDown(key); };
  // Losing the keyboard focus closes the popup.
  canvas.onFocusLost = [this] { Close(); };
  popup_->onClosed = [this] { Closed(); };
}

void FilterPopup::Paint() {
  if (!model_) return;
  PaintFilterPopup(canvas_->Surface(), *model_);
  canvas_->Update();
}

// Sorting and applying go through the commands; the rest is the model's.
void FilterPopup::Click(int x, int y) {
  if (!model_) return;
  // Sorting keeps the popup open and repaints only the grid.
  const int32_t column = model_->GetColumn();
  switch (model_->HitTest(x, y).target) {
    case PopupTarget::SortAscending:
      SortFilterColumn(*filter_, column, kSortAscending);
      return repaintGrid_();
    case PopupTarget::SortDescending:
      SortFilterColumn(*filter_, column, kSortDescending);
      return repaintGrid_();
    case PopupTarget::Apply:
      // The working copy is handed over before Close, because Close destroys the model that holds
      // it.
      ApplyFilterSettings(*filter_, model_->GetWorkingCopy(), column);
      Close();
      return repaintGrid_();
    case PopupTarget::Cancel: return Close();
    default: break;
  }
  // Every other target, such as the checkboxes, links, search box and scroll bar, is left to the
  // model.
  if (model_->Click(x, y) == PopupOutcome::RepaintPopup) Paint();
}

void FilterPopup::KeyDown(platform::Key key) {
  if (!model_) return;
  // Typed text arrives through onCharacter, so only Backspace and Escape are handled here. Every
  // other key is ignored.
  switch (key) {
    case platform::Key::Backspace:
      model_->EraseLastCharacter();
      return Paint();
    case platform::Key::Escape: return Close();
    default: break;
  }
}

// The working copy and the lists go with the window; the column keeps the
// settings it had unless "Anwenden" handed them over.
void FilterPopup::Closed() { model_.reset(); }

}  // namespace tablyx
