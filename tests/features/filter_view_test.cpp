#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "commands/filter_commands.h"
#include "features/filter_controls.h"
#include "features/filter_popup.h"
#include "grid/grid_input.h"
#include "grid/grid_metrics.h"
#include "model/auto_filter.h"
#include "model/column_filter.h"
#include "model/filter_popup_layout.h"
#include "model/filter_popup_model.h"
#include "platform/application.h"
#include "platform/testing/simulate.h"
#include "tests/platform/scripted_dialogs.h"
#include "tests/model/filter_test_sheet.h"

namespace tablyx {
namespace {

namespace sim = platform::simulate;
using platform::Application;
using platform::MouseButton;
using testing::FillColumn;
using testing::ShownColumn;
using testing::StoredColumn;
using testing::Texts;

constexpr platform::Colour kArrowOutline = 0x202020;  // "k" of the arrow's picture
constexpr platform::Colour kArrowFill = 0xbe6e3c;     // "f", as 0xBBGGRR

struct CellBox {
  int x, y, width, height;
};

// The main window with a filter on column A: a header and data rows.
class FilterViewTest : public ::testing::Test {
 protected:
  FilterViewTest() : main(false) {}
  void SetUp() override {
    ASSERT_TRUE(sim::ActivateWindow(main.GetWindowId()));
    Application::ProcessEvents();
  }

  Sheet& sheet() { return main.GetActiveSheet(); }
  FilterControls& controls() { return main.GetFilterControls(); }
  AutoFilter* filter() { return sheet().GetAutoFilter(); }
  FilterPopup* popup() { return controls().OpenedPopup(); }
  platform::Image& grid() { return main.GetGrid().GetCanvas().Surface(); }

  void Select(int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow) {
    sheet().SetSelection(std::make_unique<CellRange>(sheet(), firstColumn, firstRow, lastColumn, lastRow));
  }
  void ClickFunnel() {
    platform::ImageButton& button = *main.GetControls().filterButton;
    sim::MousePress(button, MouseButton::Left, 5, 5);
    sim::MouseRelease(button, MouseButton::Left, 5, 5);
  }
  // A filter over A1:A(1 + number of texts), header "Name", with the selection
  // moved away afterwards.
  void FilterColumnA(std::initializer_list<std::string_view> texts) {
    FillColumn(sheet(), 0, 1, {"Name"});
    FillColumn(sheet(), 0, 2, texts);
    Select(0, 1, 0, static_cast<int32_t>(texts.size()) + 1);
    ClickFunnel();
    ASSERT_NE(filter(), nullptr);
    sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 3, 30));
    main.GetGrid().PaintAll();
  }
  // A cell's box on the grid canvas.
  CellBox BoxOf(int32_t column, int32_t row) {
    const GridGeometry& geometry = main.GetGrid().Geometry();
    const Span* c = geometry.FindColumnSpan(column);
    const Span* r = geometry.FindRowSpan(row);
    EXPECT_TRUE(c && r);
    if (!c || !r) return {};
    return {c->start + geometry.HeaderWidth() + 1, r->start + kCellAreaTop, c->Size(), r->Size()};
  }
  void ClickGrid(int x, int y) {
    platform::Canvas& canvas = main.GetGrid().GetCanvas();
    sim::MouseMove(canvas, x, y);
    sim::MousePress(canvas, MouseButton::Left, x, y);
    sim::MouseRelease(canvas, MouseButton::Left, x, y);
  }
  // The arrow of column A's header: its 13 pixels end 2 before the cell's right edge.
  void OpenPopupOfColumnA() {
    const CellBox header = BoxOf(0, 1);
    ClickGrid(header.x + header.width - 10, header.y + 6);
    ASSERT_NE(popup(), nullptr);
  }
  // A press that closes the popup leaves no window to release the button on.
  void ClickPopup(int x, int y) {
    platform::Canvas& canvas = popup()->GetCanvas();
    sim::MousePress(canvas, MouseButton::Left, x, y);
    if (popup()) sim::MouseRelease(canvas, MouseButton::Left, x, y);
  }
  const FilterPopupModel& model() { return *popup()->GetModel(); }
  // Whether any pixel inside a cell, away from its edges where frames run,
  // differs from white: text drawn.
  bool ShowsText(int32_t column, int32_t row) {
    const CellBox box = BoxOf(column, row);
    for (int y = box.y + 3; y < box.y + box.height - 3; ++y)
      for (int x = box.x + 3; x < box.x + box.width - 3; ++x)
        if (grid().PixelAt(x, y) != 0xffffff) return true;
    return false;
  }
  platform::Colour CentreOf(int32_t column, int32_t row) {
    const CellBox box = BoxOf(column, row);
    return grid().PixelAt(box.x + box.width / 2, box.y + box.height / 2);
  }

  MainWindow main;
};

TEST_F(FilterViewTest, FunnelButtonSwitchesTheFilterAndItsPicturesAndFrame) {
  FillColumn(sheet(), 0, 1, {"Name", "b", "a"});
  FillColumn(sheet(), 1, 1, {"Wert", "1", "2"});
  Select(0, 1, 1, 3);
  EXPECT_FALSE(controls().ShowsFilterOn());
  ClickFunnel();
  ASSERT_NE(filter(), nullptr);
  EXPECT_TRUE(controls().ShowsFilterOn());
  EXPECT_EQ(filter()->GetLastColumn(), 1);
  EXPECT_EQ(filter()->GetLastRow(), 3);

  // The arrow at (x + width - 15, y + 1) of each header cell of the block, none beside it.
  for (int32_t column : {0, 1}) {
    const CellBox header = BoxOf(column, 1);
    const int left = header.x + header.width - 15, top = header.y + 1;
    EXPECT_EQ(grid().PixelAt(left + 1, top + 2), kArrowOutline) << column;
    EXPECT_EQ(grid().PixelAt(left + 5, top + 4), kArrowFill) << column;
    EXPECT_EQ(grid().PixelAt(left - 1, top + 2), 0xffffff) << column;
  }
  const CellBox outside = BoxOf(2, 1);
  EXPECT_EQ(grid().PixelAt(outside.x + outside.width - 14, outside.y + 3), 0xffffff);
  // The green frame on the block's right edge (below the selection's corner).
  const CellBox b2 = BoxOf(1, 2);
  bool green = false;
  for (int x = b2.x + b2.width - 2; x <= b2.x + b2.width + 1; ++x) green |= grid().PixelAt(x, b2.y + 5) == kFilterFrameColour;
  EXPECT_TRUE(green);

  ClickFunnel();
  EXPECT_EQ(filter(), nullptr);
  EXPECT_FALSE(controls().ShowsFilterOn());
  const CellBox a1 = BoxOf(0, 1);
  EXPECT_NE(grid().PixelAt(a1.x + a1.width - 14, a1.y + 3), kArrowOutline);
  EXPECT_EQ(StoredColumn(sheet(), 0, 2, 3), (Texts{"b", "a"}));
}

TEST_F(FilterViewTest, ButtonFollowsTheActiveSheetAndANewWorkbook) {
  FilterColumnA({"x"});
  Sheet& first = sheet();
  Sheet& second = main.GetWorkbook().AddSheet();
  main.GetWorkbook().SetActiveSheet(&second);
  EXPECT_FALSE(controls().ShowsFilterOn());
  main.GetWorkbook().SetActiveSheet(&first);
  EXPECT_TRUE(controls().ShowsFilterOn());
  // On the other sheet the button builds that sheet's own filter.
  main.GetWorkbook().SetActiveSheet(&second);
  ClickFunnel();
  EXPECT_NE(second.GetAutoFilter(), nullptr);
  EXPECT_NE(first.GetAutoFilter(), nullptr);
  testing_support::ScriptedDialogs dialogs;
  dialogs.yesNoCancel.push_back(platform::Answer::No);  // the filters are unsaved work: drop them
  main.NewWorkbook();
  EXPECT_EQ(dialogs.asked.size(), 1u);
  EXPECT_FALSE(controls().ShowsFilterOn());
  EXPECT_EQ(filter(), nullptr);
}

TEST_F(FilterViewTest, OnlyTheArrowOpensThePopupAndTheSelectionStays) {
  FilterColumnA({"x", "y"});
  const CellBox header = BoxOf(0, 1);
  const int right = header.x + header.width - 1;  // the canvas's right edge of the arrow's cell
  struct Case {
    int x, y;
    bool opens;
  };
  // The arrow's hit box: x strictly inside 14 .. 3 pixels before the column's
  // end, y strictly inside the cell's first 13 pixels.
  const Case cases[] = {
      {right - 14, header.y + 1, true},  {right - 3, header.y + 12, true}, {right - 15, header.y + 5, false},
      {right - 2, header.y + 5, false},  {right - 8, header.y, false},     {right - 8, header.y + 13, false},
      {header.x + 5, header.y + 5, false},
  };
  for (const Case& c : cases) {
    sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 3, 30));
    ClickGrid(c.x, c.y);
    EXPECT_EQ(popup() != nullptr, c.opens) << c.x - right << "," << c.y - header.y;
    const Range& selection = sheet().GetSelection();
    if (c.opens) {
      EXPECT_EQ(selection.GetFirstColumn(), 3);
      EXPECT_EQ(selection.GetFirstRow(), 30);
      popup()->Close();
    } else {
      EXPECT_EQ(selection.GetFirstRow(), 1);
    }
  }
  // A data cell of the block has no arrow.
  const CellBox a2 = BoxOf(0, 2);
  ClickGrid(a2.x + a2.width - 8, a2.y + 6);
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(FilterViewTest, SortsRepaintTheGridAndKeepThePopupOpen) {
  FilterColumnA({"", "10"});
  EXPECT_FALSE(ShowsText(0, 2));
  EXPECT_TRUE(ShowsText(0, 3));
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 0, 2));
  OpenPopupOfColumnA();
  ClickPopup(10, 10);  // "A->Z Sortieren": numbers first
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(ShowsText(0, 2));
  EXPECT_FALSE(ShowsText(0, 3));
  EXPECT_EQ(main.GetControls().formulaBar->Text(), "10");  // the active position shows another row
  ClickPopup(10, 30);  // "Z->A Sortieren": texts, the empty one too, first
  ASSERT_NE(popup(), nullptr);
  EXPECT_FALSE(ShowsText(0, 2));
  EXPECT_TRUE(ShowsText(0, 3));
  EXPECT_EQ(StoredColumn(sheet(), 0, 2, 3), (Texts{"", "10"}));
}

TEST_F(FilterViewTest, CheckingOnlyXAndApplyingGreysTheOtherRows) {
  FilterColumnA({"y", "x", "z", "x"});
  OpenPopupOfColumnA();
  ASSERT_EQ(model().GetShownCount(), 3);
  EXPECT_EQ(model().GetShownValue(0), "x");
  ClickPopup(10, filter_popup::kListTop + 10);  // the first click leaves only "x" checked
  ClickPopup(10, 335);                          // "Anwenden"
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(ShownColumn(*filter(), 0), (Texts{"x", "x", "#", "#"}));
  EXPECT_TRUE(ShowsText(0, 2));
  EXPECT_EQ(CentreOf(0, 4), kFilteredOutCell);
  EXPECT_EQ(CentreOf(0, 5), kFilteredOutCell);
  EXPECT_EQ(CentreOf(1, 5), 0xffffff);  // beside the block
  EXPECT_EQ(StoredColumn(sheet(), 0, 2, 5), (Texts{"y", "x", "z", "x"}));

  // A grey row shows no cell; text typed there lands below the block.
  const CellBox grey = BoxOf(0, 5);
  ClickGrid(grey.x + 10, grey.y + 5);
  EXPECT_EQ(sheet().GetActiveCell(), nullptr);
  GridInput& input = main.GetGrid().Input();
  for (char c : std::string("neu")) input.TypeCharacter(std::string(1, c));
  input.KeyUp(platform::Key::Return);
  ASSERT_NE(sheet().FindCell(0, 6), nullptr);
  EXPECT_EQ(sheet().FindCell(0, 6)->GetDisplayText(), "neu");
  EXPECT_EQ(ShownColumn(*filter(), 0), (Texts{"x", "x", "neu", "#", "#"}));
  EXPECT_EQ(sheet().GetSelection().GetFirstRow(), 5);  // Return moved on from the new row
  EXPECT_TRUE(ShowsText(0, 4));
}

TEST_F(FilterViewTest, FormulaBarStoresIntoTheCellShownAtTheSelection) {
  FilterColumnA({"b", "a", "c"});
  SortFilterColumn(*filter(), 0, kSortAscending);  // display rows 2..4 show stored rows 3, 2, 4
  ColumnFilter withoutC;
  withoutC.showAll = false;
  withoutC.checked = {{"a", true}, {"b", true}, {"c", false}};
  ApplyFilterSettings(*filter(), withoutC, 0);
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 0, 2));
  main.GetGrid().CommitFormulaBar("A2");
  EXPECT_EQ(StoredColumn(sheet(), 0, 2, 4), (Texts{"b", "A2", "c"}));
  // On the grey row the text goes into a new row below the block.
  sheet().SetSelection(std::make_unique<CellAddress>(sheet(), 0, 4));
  main.GetGrid().CommitFormulaBar("neu");
  EXPECT_EQ(StoredColumn(sheet(), 0, 2, 5), (Texts{"b", "A2", "c", "neu"}));
  EXPECT_EQ(ShownColumn(*filter(), 0), (Texts{"A2", "b", "neu", "#"}));
}

TEST_F(FilterViewTest, CancelEscapeAndFocusLossKeepTheSettings) {
  FilterColumnA({"x", "y"});
  const std::function<void()> closers[] = {
      [this] { ClickPopup(140, 335); },  // "Abbrechen"
      [this] { popup()->GetCanvas().onKeyDown(platform::Key::Escape, 0); },
      [this] { popup()->GetCanvas().onFocusLost(); },
  };
  for (const auto& close : closers) {
    OpenPopupOfColumnA();
    ClickPopup(10, filter_popup::kListTop + 10);
    EXPECT_FALSE(model().GetWorkingCopy().showAll);
    close();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(filter()->GetColumnFilter(0)->showAll);
    EXPECT_EQ(ShownColumn(*filter(), 0), (Texts{"x", "y"}));
  }
}

TEST_F(FilterViewTest, WheelAndThumbReachTheLastValue) {
  std::vector<std::string> values;
  for (int i = 0; i < 30; ++i) values.push_back("w" + std::to_string(100 + i));
  FillColumn(sheet(), 0, 1, {"Name"});
  for (int i = 0; i < 30; ++i) sheet().GetRow(i + 2).GetCell(0).SetContent(values[i]);
  Select(0, 1, 0, 31);
  ClickFunnel();
  OpenPopupOfColumnA();
  platform::Canvas& canvas = popup()->GetCanvas();
  sim::Wheel(canvas, -10, 0);
  EXPECT_EQ(model().GetScrollOffset(), 19);
  const int lastRowY = filter_popup::kListTop + 10 * filter_popup::kRowHeight + 10;
  ClickPopup(10, lastRowY);
  EXPECT_TRUE(model().IsShownChecked(29));
  EXPECT_FALSE(model().IsShownChecked(0));
  EXPECT_EQ(model().GetShownValue(29), "w129");

  sim::Wheel(canvas, 10, 0);
  EXPECT_EQ(model().GetScrollOffset(), 0);
  // The thumb dragged to the bottom of its track.
  const ThumbBox thumb = model().GetThumb();
  sim::MousePress(canvas, MouseButton::Left, 240, thumb.top + 2);
  sim::MouseMove(canvas, 240, filter_popup::kScrollBar.bottom);
  sim::MouseRelease(canvas, MouseButton::Left, 240, filter_popup::kScrollBar.bottom);
  EXPECT_EQ(model().GetScrollOffset(), 19);

  ClickPopup(10, 335);
  EXPECT_EQ(ShownColumn(*filter(), 0).front(), "w129");
  EXPECT_EQ(ShownColumn(*filter(), 0)[1], "#");
}

TEST_F(FilterViewTest, AllNoneAndTypingNarrowTheList) {
  FilterColumnA({"Apfel", "Birne", "apfelsine", "Kiwi"});
  OpenPopupOfColumnA();
  platform::Canvas& canvas = popup()->GetCanvas();
  ClickPopup(70, 92);  // "Kein"
  for (int i = 0; i < model().GetShownCount(); ++i) EXPECT_FALSE(model().IsShownChecked(i));
  ClickPopup(10, 92);  // "Alle"
  for (int i = 0; i < model().GetShownCount(); ++i) EXPECT_TRUE(model().IsShownChecked(i));

  for (const char* c : {"A", "p", "f"}) canvas.onCharacter(c);
  EXPECT_EQ(model().GetSearchText(), "Apf");
  ASSERT_EQ(model().GetShownCount(), 2);
  EXPECT_EQ(model().GetShownValue(0), "Apfel");
  EXPECT_EQ(model().GetShownValue(1), "apfelsine");
  ClickPopup(70, 92);  // "Kein" on the narrowed list only
  ClickPopup(10, 335);
  EXPECT_EQ(ShownColumn(*filter(), 0), (Texts{"Birne", "Kiwi", "#", "#"}));

  OpenPopupOfColumnA();
  popup()->GetCanvas().onCharacter("z");
  EXPECT_EQ(model().GetShownCount(), 0);
  popup()->GetCanvas().onKeyDown(platform::Key::Backspace, 0);
  EXPECT_EQ(model().GetShownCount(), 4);
}

}  // namespace
}  // namespace tablyx
