#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/column_filter.h"

namespace tablyx {

class AutoFilter;

// What a click on the popup asks of the window.
enum class PopupOutcome {
  Nothing,         // nothing changed
  RepaintPopup,    // the popup's own content changed
  RepaintGrid,     // the view was sorted; the popup stays open
  ApplyAndClose,   // the settings were applied: repaint the grid, close
  Close,           // closed without a change
};

// What lies under a point of the popup.
enum class PopupTarget { None, SortAscending, SortDescending, Value, CheckAll, CheckNone, Search, ScrollBar, Apply, Cancel };
struct PopupHit {
  PopupTarget target = PopupTarget::None;
  int valueIndex = -1;  // for Value: the index in the shown list
};

// The thumb of the list's scroll bar, in canvas pixels.
struct ThumbBox {
  int top = 0, height = 0;
};

// The filter popup of one column without its window: the working copy of
// the column's settings, the value list, the search that narrows it, the
// scroll position and what a click does. The window draws from it and
// forwards its events. The filter must outlive the popup.
class FilterPopupModel {
 public:
  FilterPopupModel(AutoFilter& filter, int32_t column);

  int32_t GetColumn() const { return column_; }
  const ColumnFilter& GetWorkingCopy() const { return working_; }
  // Every value of the column, search or not.
  const std::vector<std::string>& GetValues() const { return values_; }
  // The list as shown: the values that match the search.
  int GetShownCount() const { return static_cast<int>(shown_.size()); }
  // For 0 <= index < GetShownCount().
  const std::string& GetShownValue(int index) const { return values_[shown_[index]]; }
  bool IsShownChecked(int index) const { return working_.ShowsChecked(GetShownValue(index)); }

  // Flips one shown value. The first flip while every value passes leaves
  // only that value checked.
  void Toggle(int shownIndex);
  // Check or uncheck every shown value; values the search hides keep how
  // they show.
  void CheckAll() { SetShown(true); }
  void CheckNone() { SetShown(false); }

  // The search narrows the list to the values containing it, without regard
  // to letter case; the empty text is found by its label "(leer)".
  const std::string& GetSearchText() const { return search_; }
  void SetSearchText(std::string text);
  // Adds typed text to the search; control characters (Return, Tab,
  // Escape ...) are left to the window and never reach it.
  void TypeText(std::string_view text);
  void EraseLastCharacter();

  // The index in the shown list of the first visible row.
  int GetScrollOffset() const { return offset_; }
  // How many rows the list shows from the offset on, at most kVisibleRows.
  int GetVisibleCount() const;
  int GetMaxScrollOffset() const;
  void ScrollTo(int offset);
  // Mouse wheel steps; a step away from the user scrolls up.
  void Wheel(int steps);
  bool HasScrollBar() const { return GetMaxScrollOffset() > 0; }
  ThumbBox GetThumb() const;

  // Sorts the view by this column (kSortAscending or kSortDescending).
  void Sort(int options);
  // Hands the working copy to the column.
  void Apply();

  PopupHit HitTest(int x, int y) const;
  // A left click: does what lies there and says what the window must do.
  PopupOutcome Click(int x, int y);
  // Mouse moves and the release of the button: drag the scroll bar's thumb.
  PopupOutcome MouseMove(int y);
  void MouseUp() { thumbGrab_.reset(); }

 private:
  void SetShown(bool checked);
  void Narrow();
  PopupOutcome ClickScrollBar(int y);

  AutoFilter* filter_;
  int32_t column_;
  ColumnFilter working_;
  std::vector<std::string> values_;
  std::vector<std::string> searchLabels_;  // upper case, made on the first search
  std::vector<uint32_t> shown_;            // indices into values_
  std::string search_;
  int offset_ = 0;
  std::optional<int> thumbGrab_;  // while dragging: y of the mouse inside the thumb
};

}  // namespace tablyx
