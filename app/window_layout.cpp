/*
 * Works out where each control of the main window goes for a given client width and height. Each
 * part has one row in a fixed table, and each row holds four linear terms for x, y, width and
 * height. N, W and H build those terms as a plain offset, an offset plus the width, or an offset
 * plus the height. PlaceOf finds the part's row and evaluates the four terms against the client
 * size, clamping only width and height at zero.
 */
#include "app/window_layout.h"

#include <algorithm>
#include <iterator>

namespace tablyx {

namespace {

// N(2) always gives 2, while W(-18) gives 782 on an 800-wide client, so the About button keeps to
// the right edge.
constexpr LayoutTerm N(int offset) { return {offset, 0, 0}; }
constexpr LayoutTerm W(int offset) { return {offset, 1, 0}; }
constexpr LayoutTerm H(int offset) { return {offset, 0, 1}; }

// x, y, width, height; W and H stand for the client width and height.
constexpr LayoutRow kLayout[] = {
    {WindowPart::NewButton, N(2), N(2), N(16), N(16)},
    {WindowPart::OpenButton, N(22), N(2), N(16), N(16)},
    {WindowPart::SaveButton, N(42), N(2), N(16), N(16)},
    {WindowPart::FontNamePicker, N(80), N(0), N(100), N(20)},
    {WindowPart::BoldButton, N(182), N(2), N(16), N(16)},
    {WindowPart::ItalicButton, N(202), N(2), N(16), N(16)},
    {WindowPart::UnderlineButton, N(222), N(2), N(16), N(16)},
    {WindowPart::StrikeButton, N(242), N(2), N(16), N(16)},
    {WindowPart::AlignTopButton, N(262), N(2), N(16), N(16)},
    {WindowPart::AlignMiddleButton, N(282), N(2), N(16), N(16)},
    {WindowPart::AlignBottomButton, N(302), N(2), N(16), N(16)},
    {WindowPart::AlignLeftButton, N(322), N(2), N(16), N(16)},
    {WindowPart::AlignCentreButton, N(342), N(2), N(16), N(16)},
    {WindowPart::AlignRightButton, N(362), N(2), N(16), N(16)},
    {WindowPart::FontSizePicker, N(380), N(0), N(40), N(20)},
    {WindowPart::BorderPicker, N(420), N(0), N(40), N(20)},
    {WindowPart::FilterButton, N(462), N(2), N(16), N(16)},
    {WindowPart::AboutButton, W(-18), N(2), N(16), N(16)},
    {WindowPart::FormulaLabel, N(0), N(20), N(40), N(20)},
    {WindowPart::FormulaBar, N(40), N(20), W(-20), N(20)},
    {WindowPart::Grid, N(0), N(40), W(0), H(-60)},
    {WindowPart::TabBar, N(0), H(-20), W(-130), N(20)},
    {WindowPart::SummaryBox, W(-130), H(-20), N(130), N(20)},
};

}  // namespace

// The lookup is a linear scan of a table of twenty-three rows, done afresh for every call.
platform::Rect PlaceOf(WindowPart part, int w, int h) {
  // If a part had two rows, the first one found would win.
  const auto row = std::find_if(std::begin(kLayout), std::end(kLayout),
                                [part](const LayoutRow& r) { return r.part == part; });
  // A part without a row gets a value-initialised Rect.
  if (row == std::end(kLayout)) return {};
  // For the Grid on an 800 x 600 client this gives x 0, y 40, width 800 and height 540; for the
  // TabBar on a 100-wide client the width W(-130) gives -30, which becomes 0.
  return platform::Rect{row->x.At(w, h), row->y.At(w, h), std::max(0, row->width.At(w, h)),
                        std::max(0, row->height.At(w, h))};
}

}  // namespace tablyx
