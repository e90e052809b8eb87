/*
 * Draws the tab context menu and reports which row was picked. The constructor opens a kWidth by
 * kHeight popup whose top edge is kHeight above the pointer, lays a canvas over it and hooks the
 * canvas events. Moving the pointer stores its y and repaints with the row under it highlighted. A
 * left press on one of the three rows hands the row to onChosen, which decides whether the menu
 * closes. Each Paint redraws the whole surface.
 */
#include "features/tab_menu.h"

#include "model/cell_style.h"
#include "platform/window.h"

namespace tablyx {

namespace {

constexpr platform::Colour kHighlight = 0xeeeeee;
constexpr platform::Colour kOutline = 0xdddddd;

struct Entry {
  const char* text;
  int y;
};

// Rows start at y 1, 26 and 51, so each label sits 4 pixels below its row's top.
constexpr Entry kEntries[] = {{"Umbenennen", 5}, {"Farbe", 30}, {"L\u00f6schen", 55}};

}  // namespace

TabMenu::TabMenu(platform::Window& window, int x, int y, Sheet& sheet,
                 std::function<void(TabMenu&, int row)> onChosen)
    : sheet_(sheet),
      popup_(window, x, y - kHeight, kWidth, kHeight),
      canvas_(popup_, 0, 0, kWidth, kHeight),
      onChosen_(std::move(onChosen)) {
  canvas_.onMouseMove = [this](int, int pointerY) {
    pointerY_ = pointerY;
    Paint();
  };
  canvas_.onMouseDown = [this](platform::MouseButton button, int, int pointerY) {
    pointerY_ = pointerY;
    const int row = RowAt(pointerY);
    // The edge lines choose nothing and the menu stays.
    if (button != platform::MouseButton::Left || row < kRename || row > kDelete) return;
    onChosen_(*this, row);
  };
  // Showing sizes the canvas, which starts its surface over.
  canvas_.onResized = [this](int, int) { Paint(); };
  popup_.Show();
  // pointerY_ is still 0 here, so the highlight box covers y -24 to 0, and the top outline then
  // paints over it: no row shows as chosen.
  Paint();
  canvas_.SetFocus();
}

void TabMenu::Paint() {
  platform::Image& image = canvas_.Surface();
  // These are the last pixel indices, so the outline lines lie inside the image.
  const int right = image.Width() - 1, bottom = image.Height() - 1;
  image.Box(0, 0, image.Width(), image.Height(), 0xffffff);
  // This is the top of the row RowAt gives. For pointer y 30: (30+24)/25 = 2, and 2*25-24 = 26,
  // which is the colour row spanning 26 to 50.
  const int rowTop = kRowHeight * ((pointerY_ + kRowHeight - 1) / kRowHeight) - (kRowHeight - 1);
  image.Box(1, rowTop, image.Width(), kRowHeight, kHighlight);
  // The outline is drawn after the highlight so that the highlight cannot cover the border.
  image.Line(0, 0, right, 0, kOutline);
  image.Line(0, bottom, right, bottom, kOutline);
  image.Line(0, 0, 0, bottom, kOutline);
  image.Line(right, 0, right, bottom, kOutline);
  for (const Entry& entry : kEntries)
    image.Text(4, entry.y, entry.text, GetFont("Arial", 10, 0), 0x000000);
  canvas_.Update();
}

}  // namespace tablyx
