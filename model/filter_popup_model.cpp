/*
 * Backs the filter popup of one column. The constructor copies the column's settings into a
 * working copy, gathers the column's distinct values and shows all of them. Checks change only the
 * working copy until Apply hands it to the filter. The search narrows shown_, a list of indices
 * into values_, and each change of the search sends the list back to its top. ScrollTo keeps the
 * offset between 0 and GetMaxScrollOffset, and the thumb is derived from the offset over a
 * 220-pixel track. Click routes a point through HitTest to an action and tells the window what to
 * repaint.
 */
#include "model/filter_popup_model.h"

#include <algorithm>
#include <numeric>

#include "formula/upper_case.h"
#include "model/auto_filter.h"
#include "model/filter_popup_layout.h"
#include "model/filter_values.h"

namespace tablyx {

using namespace filter_popup;

FilterPopupModel::FilterPopupModel(AutoFilter& filter, int32_t column) : filter_(&filter), column_(column) {
  // Without stored settings the working copy keeps its defaults, under which every value passes.
  if (const ColumnFilter* settings = filter.GetColumnFilter(column)) working_ = *settings;
  values_ = GatherFilterValues(filter, column, working_);
  // Every value listed gets a key, so applying decides each listed value's
  // rows, also while every value passes.
  for (const std::string& value : values_) working_.checked.try_emplace(value, false);
  shown_.resize(values_.size());
  std::iota(shown_.begin(), shown_.end(), 0u);
}

void FilterPopupModel::Toggle(int shownIndex) {
  if (shownIndex < 0 || shownIndex >= GetShownCount()) return;
  bool& checked = working_.checked[GetShownValue(shownIndex)];
  checked = !checked;
  // Clearing showAll makes the map decide every box from now on.
  working_.showAll = false;
}

void FilterPopupModel::SetShown(bool checked) {
  // While every value passes, the boxes show checked whatever the map says:
  // write that down first, so the values the search hides keep showing so.
  if (working_.showAll) {
    for (auto& [text, flag] : working_.checked) flag = true;
    working_.showAll = false;
  }
  // Only the values the search leaves shown are written.
  for (uint32_t index : shown_) working_.checked[values_[index]] = checked;
}

void FilterPopupModel::SetSearchText(std::string text) {
  search_ = std::move(text);
  Narrow();
}

void FilterPopupModel::TypeText(std::string_view text) {
  std::string search = search_;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) search += c;
  SetSearchText(std::move(search));
}

void FilterPopupModel::EraseLastCharacter() {
  if (search_.empty()) return;
  size_t end = search_.size() - 1;
  // Step back over the continuation bytes of a UTF-8 character.
  while (end > 0 && (static_cast<unsigned char>(search_[end]) & 0xC0) == 0x80) --end;
  // Erasing from the lead byte removes a two-byte character such as "é" in one step.
  search_.erase(end);
  Narrow();
}

void FilterPopupModel::Narrow() {
  shown_.clear();
  // The old offset could point past the narrowed list, so every narrowing starts again at the top.
  offset_ = 0;
  if (search_.empty()) {
    shown_.resize(values_.size());
    std::iota(shown_.begin(), shown_.end(), 0u);
    return;
  }
  if (searchLabels_.empty()) {
    searchLabels_.reserve(values_.size());
    // Built once, since values_ does not change after construction; the empty value is matched
    // through its label, so a search for "lee" finds it.
    for (const std::string& value : values_) searchLabels_.push_back(UpperCase(value.empty() ? kEmptyValueLabel : value));
  }
  std::string wanted = UpperCase(search_);
  for (size_t i = 0; i < values_.size(); ++i)
    if (searchLabels_[i].find(wanted) != std::string::npos) shown_.push_back(static_cast<uint32_t>(i));
}

// With 15 shown values and 11 visible rows the offset runs from 0 to 4; with 11 or fewer values it
// is always 0.
int FilterPopupModel::GetMaxScrollOffset() const { return std::max(GetShownCount() - kVisibleRows, 0); }

int FilterPopupModel::GetVisibleCount() const { return std::min(GetShownCount() - offset_, kVisibleRows); }

void FilterPopupModel::ScrollTo(int offset) { offset_ = std::clamp(offset, 0, GetMaxScrollOffset()); }

void FilterPopupModel::Wheel(int steps) {
  // Clamped before multiplying so a huge step count cannot overflow.
  steps = std::clamp(steps, -GetShownCount() - 1, GetShownCount() + 1);
  // Each step moves three rows and a positive step scrolls up: offset 10 with 2 steps gives
  // ScrollTo(4).
  ScrollTo(offset_ - steps * kWheelRows);
}

ThumbBox FilterPopupModel::GetThumb() const {
  int track = kScrollBar.bottom - kScrollBar.top + 1;
  if (!HasScrollBar()) return {kScrollBar.top, track};
  int64_t count = GetShownCount();
  // The height is proportional to the visible share, with a minimum of 16: 40 values give 220 * 11
  // / 40 = 60 pixels, while 1000 values give 2, which is raised to 16.
  int height = static_cast<int>(std::max<int64_t>(kMinThumbHeight, track * kVisibleRows / count));
  int64_t travel = track - height;
  // The offset maps linearly onto the free travel, and the divisor is nonzero because a scroll bar
  // exists. With 40 values the offset runs up to 29, and offset 29 puts the thumb at 105 + 160 =
  // 265.
  return {kScrollBar.top + static_cast<int>(travel * offset_ / GetMaxScrollOffset()), height};
}

void FilterPopupModel::Sort(int options) { filter_->Sort(column_, options); }

void FilterPopupModel::Apply() { filter_->ApplyColumnFilter(working_, column_); }

PopupHit FilterPopupModel::HitTest(int x, int y) const {
  // Boxes are tested in order, and the first box that holds the point wins.
  if (kSortAscendingHit.Holds(x, y)) return {PopupTarget::SortAscending};
  if (kSortDescendingHit.Holds(x, y)) return {PopupTarget::SortDescending};
  if (kCheckBoxesHit.Holds(x, y)) {
    int row = RowAtY(y);
    // Rows below the last value choose nothing.
    if (row < 0 || offset_ + row >= GetShownCount()) return {};
    return {PopupTarget::Value, offset_ + row};
  }
  if (kApplyHit.Holds(x, y)) return {PopupTarget::Apply};
  if (kCancelHit.Holds(x, y)) return {PopupTarget::Cancel};
  if (kCheckAllHit.Holds(x, y)) return {PopupTarget::CheckAll};
  if (kCheckNoneHit.Holds(x, y)) return {PopupTarget::CheckNone};
  if (kSearchHit.Holds(x, y)) return {PopupTarget::Search};
  // The bar takes clicks only while it is drawn.
  if (HasScrollBar() && kScrollBar.Holds(x, y)) return {PopupTarget::ScrollBar};
  return {};
}

PopupOutcome FilterPopupModel::Click(int x, int y) {
  PopupHit hit = HitTest(x, y);
  switch (hit.target) {
    // Sorting acts on the filter at once, unlike checks, which wait for Apply.
    case PopupTarget::SortAscending: Sort(kSortAscending); return PopupOutcome::RepaintGrid;
    case PopupTarget::SortDescending: Sort(kSortDescending); return PopupOutcome::RepaintGrid;
    case PopupTarget::Value: Toggle(hit.valueIndex); return PopupOutcome::RepaintPopup;
    case PopupTarget::CheckAll: CheckAll(); return PopupOutcome::RepaintPopup;
    case PopupTarget::CheckNone: CheckNone(); return PopupOutcome::RepaintPopup;
    case PopupTarget::ScrollBar: return ClickScrollBar(y);
    case PopupTarget::Apply: Apply(); return PopupOutcome::ApplyAndClose;
    case PopupTarget::Cancel: return PopupOutcome::Close;
    case PopupTarget::Search:  // typing always goes to the search
    case PopupTarget::None: break;
  }
  return PopupOutcome::Nothing;
}

// On the thumb: start dragging it; above or below it: a page up or down.
PopupOutcome FilterPopupModel::ClickScrollBar(int y) {
  ThumbBox thumb = GetThumb();
  if (y < thumb.top) ScrollTo(offset_ - kVisibleRows);
  else if (y >= thumb.top + thumb.height) ScrollTo(offset_ + kVisibleRows);
  else thumbGrab_ = y - thumb.top;
  return PopupOutcome::RepaintPopup;
}

PopupOutcome FilterPopupModel::MouseMove(int y) {
  if (!thumbGrab_ || !HasScrollBar()) return PopupOutcome::Nothing;
  ThumbBox thumb = GetThumb();
  int64_t travel = kScrollBar.bottom - kScrollBar.top + 1 - thumb.height;
  // This is the thumb's wanted top relative to the track, kept within its travel.
  int64_t moved = std::clamp<int64_t>(y - *thumbGrab_ - kScrollBar.top, 0, travel);
  int before = offset_;
  // Rounded to the nearest row, so the thumb stays under the mouse.
  ScrollTo(static_cast<int>(travel ? (moved * GetMaxScrollOffset() + travel / 2) / travel : 0));
  // Moves within one row report Nothing, so the window repaints only when the offset changes.
  return offset_ == before ? PopupOutcome::Nothing : PopupOutcome::RepaintPopup;
}

}  // namespace tablyx
