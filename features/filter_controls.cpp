/*
 * Connects the toolbar funnel button and the column filter popup to the grid's active sheet. The
 * constructor binds the button's click and the destructor unbinds it. The icon follows shownOn_,
 * which Toggle and SheetShown refresh. At most one popup exists, because opening, toggling and
 * changing sheet each close the previous one first. View changes repaint the grid and refresh the
 * formula bar through ViewChanged, which the popup also receives as its callback.
 */
#include "features/filter_controls.h"

#include "commands/filter_commands.h"
#include "features/filter_popup.h"
#include "grid/filter_arrow.h"
#include "grid/grid_host.h"
#include "grid/grid_view.h"
#include "model/auto_filter.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "platform/canvas.h"
#include "platform/image_button.h"

namespace tablyx {

FilterControls::FilterControls(platform::Window& window, platform::ImageButton& button, GridView& grid)
    : window_(window),
      button_(button),
      grid_(grid),
      plainIcon_(platform::Image::Resource("filter.png")),
      framedIcon_(platform::Image::Resource("filter_on.png")) {
  button_.onClick = [this] { Toggle(); };
  // Sets the icon to match the filter of the sheet shown at construction.
  SheetShown();
}

FilterControls::~FilterControls() {
  // Clearing the handler stops a later click from calling into a destroyed object.
  button_.onClick = nullptr;
  popup_.reset();
}

void FilterControls::Toggle() {
  // The popup works on the filter that may go now.
  ClosePopup();
  // ToggleAutoFilter's result, whether a filter now exists, sets the icon.
  ShowState(ToggleAutoFilter(grid_.ActiveSheet()));
  ViewChanged();
}

void FilterControls::SheetShown() {
  ClosePopup();
  ShowState(grid_.ActiveSheet().GetAutoFilter() != nullptr);
}

void FilterControls::OpenPopup(int32_t column) {
  ClosePopup();
  AutoFilter* filter = grid_.ActiveSheet().GetAutoFilter();
  if (!filter) return;
  // The corner is relative to the canvas. Adding the canvas position turns it into the window
  // coordinates that FilterPopup expects. A missing filter or corner opens nothing.
  const auto corner = FilterPopupCorner(grid_.Geometry(), column, filter->GetHeaderRow());
  if (!corner) return;
  const platform::Canvas& canvas = grid_.GetCanvas();
  popup_ = std::make_unique<FilterPopup>(window_, canvas.X() + corner->x, canvas.Y() + corner->y, *filter, column,
                                         [this] { ViewChanged(); });
}

const Range* FilterControls::FilterBlock() const {
  const AutoFilter* filter = grid_.ActiveSheet().GetAutoFilter();
  return filter ? &filter->GetRange() : nullptr;
}

// A popup that closed itself, for example on focus loss, is still held here but is reported as
// none.
FilterPopup* FilterControls::OpenedPopup() const { return popup_ && popup_->IsOpen() ? popup_.get() : nullptr; }

// The active position may show another row now: the formula bar follows.
void FilterControls::ViewChanged() {
  grid_.PaintCells();
  const Cell* active = grid_.ActiveSheet().GetActiveCell();
  grid_.Host().ShowInFormulaBar(active ? active->GetContentText() : std::string());
}

void FilterControls::ShowState(bool on) {
  shownOn_ = on;
  button_.SetIcon(on ? framedIcon_ : plainIcon_);
}

void FilterControls::ClosePopup() {
  if (popup_) popup_->Close();
  popup_.reset();
}

}  // namespace tablyx
