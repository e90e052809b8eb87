#pragma once

namespace tablyx::platform {
class Image;
}

namespace tablyx {

class FilterPopupModel;

// Draws the whole filter popup from its model onto an image of the popup's
// size: the two sorts, the search box with its text, the links, the value
// list with its check boxes and scroll bar, and the two buttons.
void PaintFilterPopup(platform::Image& image, const FilterPopupModel& model);

}  // namespace tablyx
