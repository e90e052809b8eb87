/*
 * Drives the sheet tab bar of a real main window through simulated mouse and key input. It checks
 * geometry, drawing, hit testing, scrolling, in-place renaming and the tab context menu. The
 * TabBarTest fixture builds the window at 800 x 400. Its helpers find tab positions by summing tab
 * widths from the bar's scroll offset, so they hold only while TabWidthOf matches the bar's own
 * measure. Dialog answers are queued in a scripted dialogs object beforehand. Menu entries are
 * chosen by y: 10, 30 and 60 fall into rows 0, 1 and 2.
 */
#include "features/tab_bar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "commands/sheet_commands.h"
#include "model/cell.h"
#include "model/range.h"
#include "platform/application.h"
#include "platform/testing/simulate.h"
#include "platform/window.h"
#include "tests/platform/scripted_dialogs.h"

namespace tablyx {
namespace {

namespace sim = platform::simulate;
using platform::Application;
using platform::MouseButton;

// Tabs are measured with this font; it must match the font the bar draws with for the positions
// below to hold.
const FontSpec* TabFont() { return GetFont("Arial", 10, 0); }
// A tab is its name's text width plus 6; the probes and hit tests below rely on this exact sum.
int TabWidthOf(std::string_view name) { return platform::Image::TextWidth(name, TabFont()) + 6; }

class TabBarTest : public testing::Test {
 protected:
  // Fixes the client size so the bar geometry checked below is known.
  TabBarTest() : main(false) { Window().Resize(800, 400); }

  platform::Window& Window() { return main.GetWindowId(); }
  Workbook& Book() { return main.GetWorkbook(); }
  TabBar& Bar() { return main.GetTabBar(); }
  platform::Canvas& Canvas() { return Bar().GetCanvas(); }
  const platform::Image& Pixels() { return Canvas().Surface(); }
  Sheet& SheetNo(int i) { return Book().GetSheet(i); }
  void Activate() {
    ASSERT_TRUE(sim::ActivateWindow(Window()));
    Application::ProcessEvents();
  }
  // Sends a press and a release only; unlike the toolbar fixture, no event processing follows.
  void Click(platform::Control& control, int x, int y, MouseButton button = MouseButton::Left) {
    sim::MousePress(control, button, x, y);
    sim::MouseRelease(control, button, x, y);
  }
  void ClickAdd() { Click(Bar().GetAddButton(), 10, 10); }
  void AddSheets(int count) {
    for (int i = 0; i < count; ++i) ClickAdd();
  }
  // The middle of the i-th tab on the canvas.
  int TabMiddle(int i) {
    // Starts at the scroll offset (zero or negative) and adds the widths of all earlier tabs. With
    // three equal tabs of width w and offset 0, TabMiddle(1) is w + w / 2.
    int x = Bar().GetScrollOffset();
    for (int k = 0; k < i; ++k) x += TabWidthOf(SheetNo(k).GetName());
    return x + TabWidthOf(SheetNo(i).GetName()) / 2;
  }
  TabMenu& OpenMenuOn(int i) {
    Click(Canvas(), TabMiddle(i), 10, MouseButton::Right);
    EXPECT_NE(Bar().GetMenu(), nullptr);
    return *Bar().GetMenu();
  }
  void ChooseInMenu(int i, int menuY) {
    TabMenu& menu = OpenMenuOn(i);
    EXPECT_TRUE(menu.IsOpen());
    // Only a press is sent, so the menu must act on the press; events are processed afterwards so
    // whatever the choice triggers can run.
    sim::MousePress(menu.GetCanvas(), MouseButton::Left, 20, menuY);
    Application::ProcessEvents();
  }

  // Declared before main, so it is constructed before the window and destroyed after it.
  testing_support::ScriptedDialogs dialogs;
  MainWindow main;
};

TEST_F(TabBarTest, ControlsSitWhereTheBarIsPlaced) {
  // Client 800 x 400: the bar is at (0, 380) with width 670.
  struct Case {
    const platform::Control& control;
    int x, y, width, height;
  };
  // The four controls line up left to right: 20 + 15 + 620 + 15 = 670, the bar's width.
  const Case cases[] = {
      {Bar().GetAddButton(), 0, 380, 20, 20},
      {Bar().GetLeftButton(), 20, 380, 15, 20},
      {Canvas(), 35, 380, 620, 20},
      {Bar().GetRightButton(), 655, 380, 15, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.control.X(), c.x);
    EXPECT_EQ(c.control.Y(), c.y);
    EXPECT_EQ(c.control.Width(), c.width);
    EXPECT_EQ(c.control.Height(), c.height);
  }
}

TEST_F(TabBarTest, TabsAreDrawnInTheirStatesColours) {
  AddSheets(2);
  // Gives the third tab a blue colour strip so its colour rows can be probed.
  SetSheetTabColour(SheetNo(2), 0x0000ff);
  // Activates the second sheet, so the tabs are inactive, active, inactive.
  Click(Canvas(), TabMiddle(1), 10);
  // All three sheets carry the default name, so every tab has this width and tab k starts at k *
  // w.
  const int w = TabWidthOf("Tabellenblatt");
  ASSERT_EQ(&Book().GetActiveSheet(), &SheetNo(1));
  struct Probe {
    int x, y;
    platform::Colour colour;
    const char* what;
  };
  // Outlines are light grey at each tab edge and on the bottom row 19. An inactive tab is white
  // inside and the active one grey. Rows 17 and 18 hold the tab colour, white when none is set,
  // and row 16 stays white.
  const Probe probes[] = {
      {w * 3 + 40, 0, 0xeeeeee, "top line past the tabs"},
      {w * 3 + 40, 10, 0xffffff, "white past the tabs"},
      {0, 10, 0xeeeeee, "left line of an inactive tab"},
      {1, 10, 0xffffff, "inside an inactive tab"},
      {5, 19, 0xeeeeee, "bottom line of an inactive tab"},
      {w, 10, 0xeeeeee, "right line of the first tab"},
      {w + 1, 10, 0xeeeeee, "inside the active tab"},
      {w + 1, 17, 0xffffff, "default tab colour"},
      {w * 2 + 1, 17, 0x0000ff, "tab colour, upper row"},
      {w * 2 + w - 1, 18, 0x0000ff, "tab colour, lower right"},
      {w * 2 + 1, 16, 0xffffff, "above the tab colour"},
      {w * 3, 10, 0xeeeeee, "right line of the last tab"},
  };
  for (const Probe& p : probes) EXPECT_EQ(Pixels().PixelAt(p.x, p.y), p.colour) << p.what;

  // Starting a rename redraws that tab at once with different outline and fill colours, checked at
  // the same three spots as before.
  Bar().StartRenaming(SheetNo(0));
  EXPECT_EQ(Pixels().PixelAt(0, 10), 0xeeaaaau);
  EXPECT_EQ(Pixels().PixelAt(1, 10), 0xffeeeeu);
  EXPECT_EQ(Pixels().PixelAt(5, 19), 0xeeaaaau);
}

TEST_F(TabBarTest, ThreeEqualTabsAndAClickSwitchesTheSheet) {
  AddSheets(2);
  ASSERT_EQ(Book().GetSheetCount(), 3);
  const int w = TabWidthOf("Tabellenblatt");
  EXPECT_EQ(Bar().GetTotalWidth(), 3 * w);
  // Boundaries and the space right of the last tab hit nothing.
  struct Case {
    int x;
    int sheet;  // -1: none
  };
  // The tab edges at 0, w, 2w and 3w belong to no sheet, nor does the space past 3w. x = 1 and w -
  // 1 fall in sheet 0, w + 1 in sheet 1 and 2w + 1 in sheet 2.
  const Case cases[] = {{0, -1}, {1, 0}, {w - 1, 0}, {w, -1}, {w + 1, 1},
                        {2 * w + 1, 2}, {3 * w, -1}, {3 * w + 50, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(Bar().SheetAt(c.x), c.sheet < 0 ? nullptr : &SheetNo(c.sheet)) << c.x;

  // Row 1, column 0 is A1 of the second sheet, which the click below activates.
  SheetNo(1).GetRow(1).GetCell(0).SetContent("2.5");
  Click(Canvas(), w + w / 2, 10);
  EXPECT_EQ(&Book().GetActiveSheet(), &SheetNo(1));
  // The grid, formula bar and summary show the second sheet.
  EXPECT_EQ(main.GetControls().formulaBar->Text(), "2.5");
  // The summary reflects the single value 2.5: a count of 1 and two texts built from 2.5.
  EXPECT_EQ(main.GetSummaryBox().Texts(), (std::array<std::string, 3>{"#1", "\u00d82.5", " \u03a32.5"}));
  const auto a1 = main.GetGrid().Geometry().Frame(0, 1, 0, 1);
  ASSERT_TRUE(a1.has_value());
  bool ink = false;
  // Any pixel inside A1's frame, one pixel in from each edge, whose low byte is under 0x80 counts
  // as drawn ink.
  for (int x = a1->x + 1; x < a1->x + a1->w - 1; ++x)
    for (int y = a1->y + 1; y < a1->y + a1->h - 1; ++y)
      ink = ink || (main.GetGrid().GetCanvas().Surface().PixelAt(x, y) & 0xff) < 0x80;
  EXPECT_TRUE(ink) << "A1 of the second sheet is drawn";
}

TEST_F(TabBarTest, AfterAClickOrARenameTypingGoesIntoTheCells) {
  Activate();
  AddSheets(1);
  Click(Canvas(), TabMiddle(1), 10);
  // Typing goes to the grid of the newly active second sheet; Return commits 7 into A1.
  sim::TypeText(Window(), "7");
  sim::PressKeys(Window(), "Return");
  ASSERT_NE(SheetNo(1).FindCell(0, 1), nullptr);
  EXPECT_EQ(SheetNo(1).FindCell(0, 1)->GetDisplayText(), "7");

  // Double-clicking the first tab renames sheet 0 without changing the active sheet.
  sim::DoubleClick(Canvas(), TabMiddle(0), 10);
  Application::ProcessEvents();
  ASSERT_TRUE(Bar().GetRenameField().HasFocus());
  // The selection is recorded before the rename ends, so the test can show that the Return ending
  // it does not move the cell cursor.
  const std::string before = Book().GetActiveSheet().GetSelection().GetText();
  sim::TypeText(Window(), "Umsatz");
  // The press ends the rename, the release comes up wherever the focus went.
  sim::KeyDown(Window(), "Return");
  sim::KeyUp(Window(), "Return");
  EXPECT_TRUE(main.GetGrid().GetCanvas().HasFocus());
  EXPECT_EQ(SheetNo(0).GetName(), "Umsatz");
  EXPECT_EQ(Book().GetActiveSheet().GetSelection().GetText(), before) << "the Return ends the rename only";
  // The active sheet is still the second, its active cell A2 after the first Return.
  sim::TypeText(Window(), "8");
  // Had the rename's Return also moved the cursor, 8 would land in A3 instead.
  sim::PressKeys(Window(), "Return");
  ASSERT_NE(SheetNo(1).FindCell(0, 2), nullptr);
  EXPECT_EQ(SheetNo(1).FindCell(0, 2)->GetDisplayText(), "8");
}

TEST_F(TabBarTest, EachSheetKeepsItsOwnViewState) {
  ClickAdd();
  Sheet& first = SheetNo(0);
  Sheet& second = SheetNo(1);
  Click(Canvas(), TabMiddle(0), 10);
  // Scrolls and selects on the first sheet only; PaintAll draws that view before the test switches
  // away.
  first.SetTopRow(40);
  first.SetSelection(std::make_unique<CellRange>(first, 2, 41, 3, 44));
  main.GetGrid().PaintAll();
  Click(Canvas(), TabMiddle(1), 10);
  // The second sheet was never scrolled, so the grid shows its own top row 1 and its one-cell
  // selection.
  EXPECT_EQ(main.GetGrid().Geometry().TopRow(), 1);
  EXPECT_EQ(main.GetSummaryBox().Texts()[0], "#1");
  Click(Canvas(), TabMiddle(0), 10);
  EXPECT_EQ(main.GetGrid().Geometry().TopRow(), 40);
  EXPECT_EQ(first.GetSelection().GetText(), "C41:D44");
  // C41:D44 is 2 columns by 4 rows, so the summary's count is 8.
  EXPECT_EQ(main.GetSummaryBox().Texts()[0], "#8");
  EXPECT_EQ(second.GetTopRow(), 1);
}

TEST_F(TabBarTest, PlusAddsATabellenblattAtTheEndAndBringsItIntoView) {
  ClickAdd();
  EXPECT_EQ(Book().GetSheetCount(), 2);
  EXPECT_EQ(&Book().GetActiveSheet(), &SheetNo(1));
  EXPECT_EQ(SheetNo(1).GetName(), "Tabellenblatt");
  EXPECT_EQ(Bar().GetScrollOffset(), 0);  // few tabs: nothing to scroll

  const int width = Canvas().Width();
  while (Bar().GetTotalWidth() <= width) ClickAdd();
  ClickAdd();
  EXPECT_EQ(&Book().GetActiveSheet(), &SheetNo(Book().GetSheetCount() - 1));
  // The new tab's right end meets the canvas's right edge.
  EXPECT_EQ(Bar().GetScrollOffset() + Bar().GetTotalWidth(), width);
  // SheetAt takes canvas x and allows for the negative offset, so a point 2 pixels left of the
  // right edge falls in the last, active tab.
  EXPECT_NE(Bar().SheetAt(width - 2), nullptr);
  EXPECT_EQ(Bar().SheetAt(width - 2), &Book().GetActiveSheet());
}

TEST_F(TabBarTest, ScrollingStopsAtBothEnds) {
  // With a single tab there is nothing to scroll, so neither button moves the offset off 0.
  Click(Bar().GetRightButton(), 7, 10);
  EXPECT_EQ(Bar().GetScrollOffset(), 0);
  Click(Bar().GetLeftButton(), 7, 10);
  EXPECT_EQ(Bar().GetScrollOffset(), 0);

  while (Bar().GetTotalWidth() < Canvas().Width() + 120) ClickAdd();
  // The lowest offset puts the last tab's right end on the canvas edge; adding the last tab left
  // the bar there.
  const int lowest = Canvas().Width() - Bar().GetTotalWidth();
  Click(Bar().GetLeftButton(), 7, 10);
  EXPECT_EQ(Bar().GetScrollOffset(), lowest + 50);
  // However many left clicks follow, the offset never rises above 0.
  for (int i = 0; i < 10; ++i) Click(Bar().GetLeftButton(), 7, 10);
  EXPECT_EQ(Bar().GetScrollOffset(), 0);
  // Right clicks lower the offset again but never below lowest, where it stays.
  for (int i = 0; i < 10; ++i) {
    Click(Bar().GetRightButton(), 7, 10);
    EXPECT_GE(Bar().GetScrollOffset(), lowest);
  }
  EXPECT_EQ(Bar().GetScrollOffset(), lowest);
  // A window wide enough for every tab leaves no empty space on the left.
  Window().Resize(Bar().GetTotalWidth() + 200, 400);
  EXPECT_EQ(Bar().GetScrollOffset(), 0);
}

TEST_F(TabBarTest, RenamingInPlaceStoresOnReturnAndFocusLossAndDropsOnEscape) {
  Activate();
  ClickAdd();
  struct Case {
    const char* typed;
    const char* end;  // "Return", "Escape" or "grid"
    const char* name;
  };
  // Each case starts from the name the previous case left. Return and losing focus to the grid
  // store the edited text, and Escape drops it. An empty edit keeps the old name, and a name that
  // another sheet already has is accepted.
  const Case cases[] = {
      {"Umsatzx", "Return", "Umsatz"},
      {"Kosten", "Escape", "Umsatz"},
      {"Plan", "grid", "Pla"},
      {"", "Return", "Pla"},  // an empty name keeps the old one
      {"Tabellenblattx", "Return", "Tabellenblatt"},  // another sheet's name
  };
  for (const Case& c : cases) {
    sim::DoubleClick(Canvas(), TabMiddle(1), 10);
    Application::ProcessEvents();
    ASSERT_EQ(Bar().GetRenamingSheet(), &SheetNo(1)) << c.typed;
    ASSERT_TRUE(Bar().GetRenameField().HasFocus());
    EXPECT_EQ(Bar().GetRenameField().Text(), SheetNo(1).GetName());
    // The name is selected: typing replaces it; Backspace takes one character back.
    sim::PressKeys(Window(), "Backspace");
    sim::TypeText(Window(), c.typed);
    // The second Backspace removes the last typed character, so Umsatzx becomes Umsatz. The Escape
    // case keeps Kosten whole, and an empty edit sends no second Backspace.
    if (std::string(c.end) != "Escape" && *c.typed) sim::PressKeys(Window(), "Backspace");
    std::string edited = c.typed;
    // Mirrors the field's text so the expected tab width can be computed from it.
    if (std::string(c.end) != "Escape" && !edited.empty()) edited.pop_back();
    // The tab grows and shrinks with the typed name.
    EXPECT_EQ(Bar().GetTotalWidth(), TabWidthOf(SheetNo(0).GetName()) + TabWidthOf(edited));
    if (std::string(c.end) == "grid") {
      // Clicking the grid moves the focus away, which ends the rename like Return does.
      Click(main.GetGrid().GetCanvas(), 200, 100);
    } else {
      sim::PressKeys(Window(), c.end);
    }
    Application::ProcessEvents();
    EXPECT_EQ(Bar().GetRenamingSheet(), nullptr) << c.typed;
    EXPECT_EQ(SheetNo(1).GetName(), c.name) << c.typed << " " << c.end;
    EXPECT_EQ(SheetNo(0).GetName(), "Tabellenblatt");
  }
  // A double click past the last tab starts nothing.
  sim::DoubleClick(Canvas(), Bar().GetTotalWidth() + 20, 10);
  EXPECT_EQ(Bar().GetRenamingSheet(), nullptr);
}

TEST_F(TabBarTest, RenamingEndsWhenTheWorkbookIsReplaced) {
  Activate();
  ClickAdd();
  sim::DoubleClick(Canvas(), TabMiddle(1), 10);
  sim::TypeText(Window(), "Neu");
  dialogs.yesNoCancel.push_back(platform::Answer::No);  // the added sheet is unsaved work: drop it
  main.NewWorkbook();
  // NewWorkbook asks exactly once and takes the queued No.
  EXPECT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(Bar().GetRenamingSheet(), nullptr);
  // A Return after the replacement must not rename the new workbook's sheet.
  sim::PressKeys(Window(), "Return");
  EXPECT_EQ(Book().GetSheet(0).GetName(), "Tabellenblatt");
}

TEST_F(TabBarTest, ContextMenuRowsAndEdges) {
  Activate();
  ClickAdd();
  TabMenu& menu = OpenMenuOn(0);
  ASSERT_TRUE(menu.IsOpen());
  EXPECT_EQ(&menu.GetSheet(), &SheetNo(0));
  // Three rows of 25 pixels plus a one-pixel outline at the top and bottom give 77; RowAt below
  // maps y on that basis.
  EXPECT_EQ(menu.GetCanvas().Width(), 97);
  EXPECT_EQ(menu.GetCanvas().Height(), 77);
  // Drawn as soon as it shows, before the pointer moves over it.
  Application::ProcessEvents();
  EXPECT_EQ(menu.GetCanvas().Surface().PixelAt(0, 40), 0xddddddu);
  EXPECT_EQ(menu.GetCanvas().Surface().PixelAt(96, 40), 0xddddddu);
  // The row under the pointer is shaded, the outline is light grey.
  sim::MouseMove(menu.GetCanvas(), 20, 40);
  const platform::Image& image = menu.GetCanvas().Surface();
  EXPECT_EQ(image.PixelAt(0, 40), 0xddddddu);
  // Hovering at y = 40 shades row 1, which spans y 26 to 50; y 25 and 51 stay white.
  EXPECT_EQ(image.PixelAt(90, 26), 0xeeeeeeu);
  EXPECT_EQ(image.PixelAt(90, 50), 0xeeeeeeu);
  EXPECT_EQ(image.PixelAt(90, 25), 0xffffffu);
  EXPECT_EQ(image.PixelAt(90, 51), 0xffffffu);
  // The edge lines choose nothing; the menu stays.
  for (int y : {0, 76}) {
    sim::MousePress(menu.GetCanvas(), MouseButton::Left, 20, y);
    EXPECT_TRUE(menu.IsOpen()) << y;
  }
  EXPECT_EQ(Book().GetSheetCount(), 2);
  EXPECT_EQ(Bar().GetRenamingSheet(), nullptr);

  struct Row {
    int y, row;
  };
  // Row r covers y = 25r + 1 to 25r + 25. y 0 gives -1 and y 76 gives 3, both outside the three
  // rows.
  for (const Row r : {Row{1, 0}, Row{25, 0}, Row{26, 1}, Row{50, 1}, Row{51, 2}, Row{75, 2},
                      Row{0, -1}, Row{76, 3}})
    EXPECT_EQ(TabMenu::RowAt(r.y), r.row) << r.y;

  // y = 10 is row 0, which starts renaming the menu's sheet and closes the menu.
  sim::MousePress(menu.GetCanvas(), MouseButton::Left, 20, 10);
  Application::ProcessEvents();
  EXPECT_FALSE(Bar().GetMenu()->IsOpen());
  EXPECT_EQ(Bar().GetRenamingSheet(), &SheetNo(0));
  EXPECT_TRUE(Bar().GetRenameField().HasFocus());
}

TEST_F(TabBarTest, ColourIsChosenFromTheDialogAndCancelKeepsIt) {
  Activate();
  SetSheetTabColour(SheetNo(0), 0x00ff00);
  // nullopt stands for a cancelled colour dialog.
  dialogs.colours.push_back(std::nullopt);
  // y = 30 is row 1, the colour entry; the dialog is expected to be shown with the sheet's current
  // colour.
  ChooseInMenu(0, 30);
  EXPECT_EQ(dialogs.shownColours, std::vector<platform::Colour>{0x00ff00});
  EXPECT_EQ(SheetNo(0).GetTabColour(), 0x00ff00u);
  EXPECT_FALSE(Bar().GetMenu()->IsOpen());

  dialogs.colours.push_back(0x123456);
  ChooseInMenu(0, 30);
  EXPECT_EQ(SheetNo(0).GetTabColour(), 0x123456u);
  // The new colour shows at once in the first tab's colour strip.
  EXPECT_EQ(Pixels().PixelAt(2, 17), 0x123456u);
}

TEST_F(TabBarTest, DeletingActsAtOnceAndNeverTakesTheLastSheet) {
  Activate();
  // y = 60 is row 2, delete; with only one sheet it is refused and the count stays 1.
  ChooseInMenu(0, 60);
  EXPECT_EQ(Book().GetSheetCount(), 1);

  AddSheets(2);
  SheetNo(0).GetRow(1).GetCell(0).SetContent("eins");
  Sheet& first = SheetNo(0);
  Sheet& second = SheetNo(1);
  Click(Canvas(), TabMiddle(1), 10);
  // Deleting the active middle sheet makes the first sheet active, and the formula bar shows its
  // A1.
  ChooseInMenu(1, 60);
  EXPECT_EQ(Book().GetSheetCount(), 2);
  EXPECT_EQ(&Book().GetActiveSheet(), &first);
  // IndexOf gives -1 for a sheet no longer in the workbook.
  EXPECT_EQ(Book().IndexOf(&second), -1);
  EXPECT_EQ(main.GetControls().formulaBar->Text(), "eins");
  EXPECT_FALSE(Bar().GetMenu()->IsOpen());

  // Deleting the first, active sheet leaves the next one active and shown.
  ChooseInMenu(0, 60);
  EXPECT_EQ(Book().GetSheetCount(), 1);
  // The remaining sheet has an empty A1, so the formula bar is cleared and one default-width tab
  // remains.
  EXPECT_EQ(main.GetControls().formulaBar->Text(), "");
  EXPECT_EQ(Bar().GetTotalWidth(), TabWidthOf("Tabellenblatt"));
}

TEST_F(TabBarTest, DeletingTheCopiedSheetForgetsTheCopySource) {
  Activate();
  AddSheets(2);
  Sheet& first = SheetNo(0);
  // Remembers A1:B2 of the first sheet as the copied cells.
  main.GetCellClipboard().Remember(std::make_unique<CellRange>(first, 0, 1, 1, 2));
  ChooseInMenu(2, 60);  // another sheet
  EXPECT_NE(main.GetCopySource(), nullptr);
  // Deleting the sheet that the remembered range lives on clears the copy source.
  ChooseInMenu(0, 60);
  EXPECT_EQ(main.GetCopySource(), nullptr);
}

}  // namespace
}  // namespace tablyx
