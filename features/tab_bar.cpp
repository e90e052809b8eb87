#include "features/tab_bar.h"

#include <algorithm>

#include "commands/sheet_commands.h"
#include "model/workbook.h"
#include "platform/dialogs.h"
#include "platform/window.h"

namespace tablyx {

namespace {

constexpr int kAddWidth = 20;
constexpr int kArrowWidth = 15;
constexpr int kScrollStep = 50;
constexpr platform::Colour kLight = 0xeeeeee;
constexpr platform::Colour kTextColour = 0x444444;
constexpr platform::Colour kRenamingFill = 0xffeeee;
constexpr platform::Colour kRenamingLine = 0xeeaaaa;
constexpr platform::Colour kIconGrey = 0x808080;
// Room for the caret behind the last character while a name is typed.
constexpr int kFieldSlack = 8;

const FontSpec* TabFont() { return GetFont("Arial", 10, 0); }

platform::Image PlusIcon() {
  platform::Image icon(kAddWidth, 20);
  icon.Box(5, 9, 10, 2, kIconGrey);
  icon.Box(9, 5, 2, 10, kIconGrey);
  return icon;
}

// A triangle of five columns pointing left or right, centred on the button.
platform::Image ArrowIcon(bool pointsLeft) {
  platform::Image icon(kArrowWidth, 20);
  for (int i = 0; i < 5; ++i) {
    const int x = pointsLeft ? 5 + i : 9 - i;
    icon.Line(x, 10 - i, x, 10 + i, kIconGrey);
  }
  return icon;
}

// The tab's frame in the light grey or, while its name is typed, in red tones.
void DrawFrame(platform::Image& image, int x, int e, platform::Colour colour) {
  image.Line(x, 1, x, 20, colour);
  image.Line(x, 19, e, 19, colour);
  image.Line(e, 1, e, 20, colour);
}

}  // namespace

TabBar::TabBar(TabBarHost& host, platform::Window& window, int x, int y, int width, int height)
    : host_(host),
      window_(window),
      addButton_(window, x, y, kAddWidth, 20, PlusIcon()),
      leftButton_(window, x + kAddWidth, y, kArrowWidth, 20, ArrowIcon(true)),
      canvas_(window, x + kAddWidth + kArrowWidth, y,
              std::max(0, width - kAddWidth - 2 * kArrowWidth), height),
      rightButton_(window, x + width - kArrowWidth, y, kArrowWidth, 20, ArrowIcon(false)),
      renameField_(window, 0, 0, 0, 0, TabFont()) {
  renameField_.SetColours(kRenamingFill, kTextColour);
  renameField_.Hide();
  Redraw();
  BindEvents();
}

TabBar::~TabBar() {
  // Hiding the field must not store a name into a workbook that may be going.
  renameField_.onFocusLost = nullptr;
  menu_.reset();
}

void TabBar::BindEvents() {
  canvas_.onMouseDown = [this](platform::MouseButton button, int x, int) {
    Sheet* sheet = SheetAt(x);
    if (!sheet) return;
    if (button != platform::MouseButton::Left) return;
    SwitchSheet(host_.GetWorkbook(), *sheet);
    Redraw();
    // A click picks a sheet to work in; a double click then renames it.
    host_.FocusGrid();
  };
  // The menu opens when the button comes up, as context menus do on the desktop.
  canvas_.onMouseUp = [this](platform::MouseButton button, int x, int y) {
    if (button != platform::MouseButton::Right) return;
    if (Sheet* sheet = SheetAt(x)) OpenMenu(*sheet, x, y);
  };
  canvas_.onDoubleClick = [this](int x, int) {
    if (Sheet* sheet = SheetAt(x)) StartRenaming(*sheet);
  };
  canvas_.onKeyUp = [this](platform::Key key, int) {
    if (!renamingSheet_ && (key == platform::Key::Return || key == platform::Key::Escape)) host_.FocusGrid();
  };
  // A resized canvas starts its surface over.
  canvas_.onResized = [this](int, int) { Redraw(); };
  rightButton_.onClick = [this] { ScrollBy(-kScrollStep); };
  leftButton_.onClick = [this] { ScrollBy(kScrollStep); };
  addButton_.onClick = [this] { AddSheet(); };
  renameField_.onTextEdited = [this](const std::string& text) {
    editText_ = text;
    Redraw();
  };
  renameField_.onReturn = [this] { CommitRenaming(); };
  renameField_.onEscape = [this] { CancelRenaming(); };
  // Leaving the field keeps what was typed, as leaving a cell being edited does.
  renameField_.onFocusLost = [this] { CommitRenaming(); };
}

void TabBar::Layout(int x, int y, int width, int height) {
  canvas_.SetGeometry(kAddWidth + kArrowWidth, y, std::max(0, width - kAddWidth - 2 * kArrowWidth),
                      height);
  leftButton_.SetGeometry(kAddWidth, y, kArrowWidth, 20);
  rightButton_.SetGeometry(x + width - kArrowWidth, y, kArrowWidth, 20);
  addButton_.SetGeometry(0, y, kAddWidth, 20);
  Clamp();
}

std::string TabBar::TabText(const Sheet& sheet) const {
  return &sheet == renamingSheet_ ? editText_ : sheet.GetName();
}

int TabBar::TabWidth(const Sheet& sheet) const {
  return platform::Image::TextWidth(TabText(sheet), TabFont()) + 6;
}

bool TabBar::StillInWorkbook(const Sheet* sheet) {
  return sheet && renamingWorkbook_ == &host_.GetWorkbook() &&
         host_.GetWorkbook().IndexOf(sheet) >= 0;
}

void TabBar::Redraw() {
  // A new or loaded workbook took the renamed sheet away.
  if (renamingSheet_ && !StillInWorkbook(renamingSheet_)) CancelRenaming();
  const Workbook& workbook = host_.GetWorkbook();
  // A workbook replaced or a sheet deleted must not leave empty space on the left.
  totalWidth_ = 0;
  for (int i = 0; i < workbook.GetSheetCount(); ++i) totalWidth_ += TabWidth(workbook.GetSheet(i));
  Clamp();
  platform::Image& image = canvas_.Surface();
  image.Box(0, 0, image.Width(), image.Height(), 0xffffff);
  image.Line(0, 0, image.Width(), 0, kLight);
  int x = scrollOffset_;
  for (int i = 0; i < workbook.GetSheetCount(); ++i) {
    const Sheet& sheet = workbook.GetSheet(i);
    const int tw = TabWidth(sheet) - 6;
    const int e = x + tw + 6;
    if (&sheet == renamingSheet_) {
      image.Box(x, 1, tw + 7, 19, kRenamingFill);
      DrawFrame(image, x, e, kRenamingLine);
    } else if (&sheet == &workbook.GetActiveSheet()) {
      image.Box(x, 1, tw + 7, 19, kLight);
    } else {
      DrawFrame(image, x, e, kLight);
    }
    image.Box(x + 1, 17, tw + 5, 2, sheet.GetTabColour());
    image.Text(x + 3, 2, TabText(sheet), TabFont(), kTextColour);
    x = e;
  }
  totalWidth_ = x - scrollOffset_;
  canvas_.Update();
  if (renamingSheet_) PlaceRenameField();
}

void TabBar::Clamp() {
  scrollOffset_ = std::max(scrollOffset_, canvas_.Width() - totalWidth_);
  scrollOffset_ = std::min(scrollOffset_, 0);
}

void TabBar::ScrollBy(int pixels) {
  scrollOffset_ += pixels;
  Clamp();
  Redraw();
}

Sheet* TabBar::SheetAt(int x) {
  const Workbook& workbook = host_.GetWorkbook();
  int x0 = scrollOffset_;
  for (int i = 0; i < workbook.GetSheetCount(); ++i) {
    Sheet& sheet = workbook.GetSheet(i);
    const int width = TabWidth(sheet);
    if (x0 < x && x < x0 + width) return &sheet;
    x0 += width;
  }
  return nullptr;
}

int TabBar::TabLeft(const Sheet& sheet) {
  const Workbook& workbook = host_.GetWorkbook();
  int x0 = scrollOffset_;
  for (int i = 0; i < workbook.GetSheetCount() && &workbook.GetSheet(i) != &sheet; ++i)
    x0 += TabWidth(workbook.GetSheet(i));
  return x0;
}

void TabBar::AddSheet() {
  AppendSheet(host_.GetWorkbook());
  Redraw();
  // The new tab at the right end comes into view.
  scrollOffset_ = canvas_.Width() - totalWidth_;
  Clamp();
  Redraw();
}

void TabBar::ScrollIntoView(const Sheet& sheet) {
  const int right = TabLeft(sheet) + TabWidth(sheet);
  if (right > canvas_.Width()) scrollOffset_ -= right - canvas_.Width();
  const int left = TabLeft(sheet);
  if (left < 0) scrollOffset_ -= left;
  Clamp();
}

void TabBar::StartRenaming(Sheet& sheet) {
  if (renamingSheet_) CommitRenaming();
  renamingSheet_ = &sheet;
  renamingWorkbook_ = &host_.GetWorkbook();
  editText_ = sheet.GetName();
  ScrollIntoView(sheet);
  renameField_.SetText(editText_);
  Redraw();
  renameField_.Show();
  renameField_.SelectAll();
  renameField_.SetFocus();
}

void TabBar::PlaceRenameField() {
  const int left = TabLeft(*renamingSheet_);
  const int width = TabWidth(*renamingSheet_) - 1 + kFieldSlack;
  renameField_.SetGeometry(canvas_.X() + left + 1, canvas_.Y() + 2, width, 16);
}

bool TabBar::CommitRenaming() {
  if (!renamingSheet_) return false;
  if (StillInWorkbook(renamingSheet_)) RenameSheet(*renamingSheet_, editText_);
  EndRenaming();
  return true;
}

void TabBar::CancelRenaming() {
  if (!renamingSheet_) return;
  EndRenaming();
}

void TabBar::EndRenaming() {
  const bool hadFocus = renameField_.HasFocus();
  renamingSheet_ = nullptr;
  renamingWorkbook_ = nullptr;
  // The key that ended the rename comes up on the tab strip, which then hands
  // the focus to the cells; handing it over now would let the grid take that
  // key's release for its own Return.
  if (hadFocus) canvas_.SetFocus();
  renameField_.Hide();
  Redraw();
}

void TabBar::OpenMenu(Sheet& sheet, int x, int y) {
  menu_.reset();
  menu_ = std::make_unique<TabMenu>(window_, canvas_.X() + x, canvas_.Y() + y, sheet,
                                    [this](TabMenu& menu, int row) { MenuChosen(menu, row); });
}

void TabBar::MenuChosen(TabMenu& menu, int row) {
  Sheet& sheet = menu.GetSheet();
  // The menu is only hidden here: its canvas is still handling this click.
  menu.Close();
  if (host_.GetWorkbook().IndexOf(&sheet) < 0) return;
  switch (row) {
    case TabMenu::kRename:
      StartRenaming(sheet);
      break;
    case TabMenu::kColour:
      ChooseColour(sheet);
      break;
    case TabMenu::kDelete:
      Delete(sheet);
      break;
    default:
      break;
  }
}

void TabBar::ChooseColour(Sheet& sheet) {
  const auto colour = platform::GetDialogs().ChooseColour(window_, sheet.GetTabColour());
  if (colour && host_.GetWorkbook().IndexOf(&sheet) >= 0) SetSheetTabColour(sheet, *colour);
  Redraw();
}

void TabBar::Delete(Sheet& sheet) {
  Workbook& workbook = host_.GetWorkbook();
  if (workbook.GetSheetCount() <= 1) return;
  if (&sheet == renamingSheet_) CancelRenaming();
  const Sheet* active = &workbook.GetActiveSheet();
  host_.SheetDeleting(sheet);
  const bool activeGoes = &sheet == active;
  DeleteSheet(workbook, sheet);
  if (activeGoes) host_.ShowActiveSheet();
  Redraw();
}

}  // namespace tablyx
