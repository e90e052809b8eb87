/*
 * Renders a FilterPopupModel into the popup's image at the fixed layout positions of filter_popup.
 * The model supplies only what changes: the search text, check marks, shown values, scroll offset
 * and scroll thumb. Each call clears the clip and fills the whole image first, so every paint
 * redraws everything. The value list comes last, under its own clip, followed by its scroll bar
 * when the model has one.
 */
#include "features/filter_popup_painter.h"

#include "model/cell_style.h"
#include "model/filter_popup_layout.h"
#include "model/filter_popup_model.h"
#include "platform/image.h"

namespace tablyx {

using namespace filter_popup;

namespace {

constexpr platform::Colour kBackground = 0xffffff;
constexpr platform::Colour kText = 0x000000;
constexpr platform::Colour kScrollTrack = 0xf0f0f0;
constexpr platform::Colour kScrollThumb = 0xb4b4b4;
constexpr int kSearchTextDx = 3, kSearchTextDy = 2;

// Looked up through GetFont on each call: 10-point plain and italic fonts, and an 8-point
// underlined font for the links.
const FontSpec* PlainFont() { return GetFont("Arial", 10, 0); }
const FontSpec* LinkFont() { return GetFont("Arial", 8, kUnderline); }
const FontSpec* ItalicFont() { return GetFont("Arial", 10, kItalic); }

void OutlineBox(platform::Image& image, int x, int y, int width, int height, platform::Colour colour) {
  // right and bottom are the last pixels covered. For x = 0 and width = 10, right is 9.
  const int right = x + width - 1, bottom = y + height - 1;
  image.Line(x, y, right, y, colour);
  image.Line(x, bottom, right, bottom, colour);
  image.Line(x, y, x, bottom, colour);
  image.Line(right, y, right, bottom, colour);
}

void OutlineBox(platform::Image& image, const Outline& box, platform::Colour colour) {
  OutlineBox(image, box.x, box.y, box.width, box.height, colour);
}

void DrawLabel(platform::Image& image, const Label& label, const FontSpec* font, platform::Colour colour) {
  image.Text(label.x, label.y, label.text, font, colour);
}

const platform::Image& Magnifier() {
  // Loaded once, on first use.
  static const platform::Image magnifier = platform::Image::Resource("magnifier.png");
  return magnifier;
}

// The typed search, cut before the magnifier.
void SearchBox(platform::Image& image, const FilterPopupModel& model) {
  OutlineBox(image, kSearchBox, kText);
  image.DrawImage(Magnifier(), kMagnifier.x, kMagnifier.y);
  // The clip runs from just inside the box's left edge to the magnifier's left side, so a long
  // search is cut off instead of running over the icon.
  image.SetClip(kSearchBox.x + 1, kSearchBox.y + 1, kMagnifier.x - kSearchBox.x - 1, kSearchBox.height - 2);
  image.Text(kSearchBox.x + kSearchTextDx, kSearchBox.y + kSearchTextDy, model.GetSearchText(), PlainFont(), kText);
  image.ClearClip();
}

void ValueRow(platform::Image& image, const FilterPopupModel& model, int index, int y) {
  const int box = y + kCheckBoxDy, last = kCheckBoxSize - 1;
  OutlineBox(image, kCheckBoxX, box, kCheckBoxSize, kCheckBoxSize, kText);
  if (model.IsShownChecked(index)) {
    // A checked box is drawn as an X from corner to corner.
    image.Line(kCheckBoxX, box, kCheckBoxX + last, box + last, kText);
    image.Line(kCheckBoxX + last, box, kCheckBoxX, box + last, kText);
  }
  const std::string& value = model.GetShownValue(index);
  // An empty value is drawn as an italic kEmptyValueLabel, so blank cells still get a visible
  // entry.
  if (value.empty()) image.Text(kValueTextX, y, kEmptyValueLabel, ItalicFont(), kText);
  else image.Text(kValueTextX, y, value, PlainFont(), kText);
}

void ScrollBar(platform::Image& image, const FilterPopupModel& model) {
  // The scroll bar's bounds are inclusive, so width is right - left + 1. The thumb is inset by one
  // pixel on each side.
  const int width = kScrollBar.right - kScrollBar.left + 1;
  image.Box(kScrollBar.left, kScrollBar.top, width, kScrollBar.bottom - kScrollBar.top + 1, kScrollTrack);
  const ThumbBox thumb = model.GetThumb();
  image.Box(kScrollBar.left + 1, thumb.top, width - 2, thumb.height, kScrollThumb);
}

// Only the rows from the scroll offset on that fit are drawn; a long list
// costs no more than a short one.
void ValueList(platform::Image& image, const FilterPopupModel& model) {
  // When there is a scroll bar, the clip ends at its left edge, so the rows do not draw under it.
  const int right = model.HasScrollBar() ? kScrollBar.left : kListClip.x + kListClip.width;
  image.SetClip(kListClip.x, kListClip.y, right - kListClip.x, kListClip.height);
  for (int row = 0; row < model.GetVisibleCount(); ++row)
    ValueRow(image, model, model.GetScrollOffset() + row, kListTop + kRowHeight * row);
  image.ClearClip();
  if (model.HasScrollBar()) ScrollBar(image, model);
}

}  // namespace

void PaintFilterPopup(platform::Image& image, const FilterPopupModel& model) {
  image.ClearClip();
  image.Box(0, 0, image.Width(), image.Height(), kBackground);
  OutlineBox(image, 0, 0, image.Width(), image.Height(), kOutlineColour);
  DrawLabel(image, kSortAscendingLabel, PlainFont(), kText);
  DrawLabel(image, kSortDescendingLabel, PlainFont(), kText);
  DrawLabel(image, kFilterLabel, PlainFont(), kText);
  SearchBox(image, model);
  DrawLabel(image, kCheckAllLabel, LinkFont(), kLinkColour);
  DrawLabel(image, kCheckNoneLabel, LinkFont(), kLinkColour);
  // The button outlines are drawn before their labels.
  OutlineBox(image, kApplyButton, kText);
  OutlineBox(image, kCancelButton, kText);
  DrawLabel(image, kApplyLabel, PlainFont(), kText);
  DrawLabel(image, kCancelLabel, PlainFont(), kText);
  ValueList(image, model);
}

}  // namespace tablyx
