#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"

namespace tablyx::platform {
class ImageButton;
class Window;
}  // namespace tablyx::platform

namespace tablyx {

class FilterPopup;
class GridView;
class Range;

// The window side of the sort and filter view: the funnel button of the
// toolbar, which switches the active sheet's filter on and off and shows
// whether it has one, and the popup opened from a filter arrow.
class FilterControls {
 public:
  FilterControls(platform::Window& window, platform::ImageButton& button, GridView& grid);
  ~FilterControls();
  FilterControls(const FilterControls&) = delete;
  FilterControls& operator=(const FilterControls&) = delete;

  // The funnel button: removes the active sheet's filter or builds one over
  // its selection.
  void Toggle();
  // Another sheet or workbook is shown: the button follows its filter, and a
  // popup of the sheet that went is closed.
  void SheetShown();
  // Opens the popup of a header column of the active sheet's filter below
  // its arrow.
  void OpenPopup(int32_t column);
  // The block framed in green, none without a filter.
  const Range* FilterBlock() const;

  // Whether the button shows the framed funnel.
  bool ShowsFilterOn() const { return shownOn_; }
  // The popup while one is open.
  FilterPopup* OpenedPopup() const;

 private:
  void ViewChanged();
  void ShowState(bool on);
  void ClosePopup();

  platform::Window& window_;
  platform::ImageButton& button_;
  GridView& grid_;
  platform::Image plainIcon_, framedIcon_;
  bool shownOn_ = false;
  std::unique_ptr<FilterPopup> popup_;
};

}  // namespace tablyx
