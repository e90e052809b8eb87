/*
 * Manages one popup and its canvas at a time. A closed pair is parked until the next Open. The
 * popup also records the second it closed so the face can swallow the closing click.
 */
#include "features/picker_popup.h"

#include <cmath>

#include "platform/application.h"

namespace tablyx {

PickerPopup::~PickerPopup() {
  // Canvases before the popups that hold their widgets.
  canvas_.reset();
  closedCanvas_.reset();
}

long long PickerPopup::Now() const {
  // A close at 12.7 s stores 12, and only a click before 13 s is then swallowed.
  return static_cast<long long>(std::floor(clock ? clock() : platform::ClockSeconds()));
}

bool PickerPopup::SwallowsClick() {
  if (closeTime_ == 0 || closeTime_ < Now()) return false;
  closeTime_ = 0;
  return true;
}

platform::Canvas& PickerPopup::Open(platform::Window& window, int x, int y, int width, int height) {
  closedCanvas_.reset();
  closedPopup_.reset();
  pressed_ = false;
  popup_ = std::make_unique<platform::Popup>(window, x, y, width, height);
  canvas_ = std::make_unique<platform::Canvas>(*popup_, 0, 0, width, height);
  popup_->onClosed = [this] { Closed(); };
  // Losing the focus is how a click outside the list closes it.
  canvas_->onFocusLost = [this] { Close(); };
  popup_->Show();
  return *canvas_;
}

void PickerPopup::Close() {
  if (popup_) popup_->Close();
  // A popup that was never shown hears no close event.
  if (popup_) Closed();
}

void PickerPopup::Closed() {
  if (!popup_) return;
  closedCanvas_ = std::move(canvas_);
  closedPopup_ = std::move(popup_);
  closeTime_ = Now();
}

}  // namespace tablyx
