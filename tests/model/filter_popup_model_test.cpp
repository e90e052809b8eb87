/*
 * Drives the filter popup model of an auto filter on a small sheet and checks what it lists, which
 * values it marks, how points map to layout targets, and when its settings reach the filter. The
 * popup lists each distinct text of a column once, numbers first. Toggles, search, check all or
 * none and scrolling change only the popup's working copy. Only Apply, by call or by its button,
 * writes that copy to the filter and hides rows. Sort clicks act on the filter's view at once and
 * leave the popup open.
 */
#include "model/filter_popup_model.h"

#include <gtest/gtest.h>

#include "model/filter_popup_layout.h"
#include "model/filter_values.h"
#include "tests/model/filter_test_sheet.h"

namespace tablyx {
namespace {

using namespace filter_popup;
using testing::AddFilter;
using testing::FillColumn;
using testing::ShownColumn;
using testing::Texts;

// The y in the middle of a visible row's check box, and its x.
int RowY(int row) { return kListTop + kRowHeight * row + kRowHeight / 2; }
// Lies inside every value row's check box, which the hit test table puts between x 6 and 17.
constexpr int kBoxX = 10;

// Lists the values the current search lets through, in the popup's order.
Texts ShownValues(const FilterPopupModel& popup) {
  Texts values;
  for (int i = 0; i < popup.GetShownCount(); ++i) values.push_back(popup.GetShownValue(i));
  return values;
}

// One mark per shown value, x for checked and a dot for not, so a whole check state compares as
// one string.
std::string CheckMarks(const FilterPopupModel& popup) {
  std::string marks;
  for (int i = 0; i < popup.GetShownCount(); ++i) marks += popup.IsShownChecked(i) ? 'x' : '.';
  return marks;
}

// A sheet with a filter on column A, header "Wert" and the given rows below.
struct PopupSheet {
  // Row 1 holds the header and the data starts at row 2. The filter block covers columns A and B
  // from the header down to the last data row, so with no rows it is A1:B1.
  explicit PopupSheet(std::initializer_list<std::string_view> rows) {
    FillColumn(sheet, 0, 1, {"Wert"});
    FillColumn(sheet, 0, 2, rows);
    filter = &AddFilter(sheet, 0, 1, 1, static_cast<int32_t>(rows.size()) + 1);
  }
  Sheet sheet;
  // Points at the filter that sheet owns after AddFilter hands it over.
  AutoFilter* filter;
};

TEST(FilterValues, EachTextOnceNumbersFirst) {
  // Duplicate texts collapse and numbers come first, ordered by value with the decimal comma: 1,5,
  // then 2, then 10. The empty text comes next, then texts ignoring case. Texts that differ only
  // in case keep the order the column shows them in, so A before a, and b before B.
  PopupSheet s{"b", "10", "", "A", "2", "b", "", "a", "1,5", "B"};
  FilterPopupModel popup(*s.filter, 0);
  EXPECT_EQ(ShownValues(popup), (Texts{"1,5", "2", "10", "", "A", "a", "b", "B"}));
  EXPECT_EQ(popup.GetValues().size(), 8u);
}

TEST(FilterValues, TextsEqualButForCaseFollowTheView) {
  PopupSheet s{"A", "a", "b"};
  FillColumn(s.sheet, 1, 2, {"3", "1", "2"});
  EXPECT_EQ(ShownValues(FilterPopupModel(*s.filter, 0)), (Texts{"A", "a", "b"}));
  // Sorting by column B reorders the view, so the tie between A and a now breaks the other way.
  s.filter->Sort(1, kSortAscending);  // the view shows "a", "b", "A"
  EXPECT_EQ(ShownValues(FilterPopupModel(*s.filter, 0)), (Texts{"a", "A", "b"}));
}

TEST(FilterValues, LeaveOutHiddenRowsButKeepNamedTexts) {
  PopupSheet s{"x", "y", "z"};
  ColumnFilter settings;
  settings.showAll = false;
  settings.checked = {{"x", true}, {"y", false}, {"gone", false}};
  s.filter->ApplyColumnFilter(settings, 0);
  // "z" has no key and stays; "y" is hidden but named by the settings.
  EXPECT_EQ(GatherFilterValues(*s.filter, 0, settings), (Texts{"gone", "x", "y", "z"}));
  // With empty settings, only texts of rows the view still shows are gathered, so the hidden y and
  // the unknown gone drop out.
  EXPECT_EQ(GatherFilterValues(*s.filter, 0, ColumnFilter{}), (Texts{"x", "z"}));
}

// A block of only a header cell has no values, so no point hits a value, a click does nothing and
// no scroll bar shows.
TEST(FilterPopup, SingleCellFilterHasAnEmptyList) {
  Sheet sheet;
  AutoFilter& filter = AddFilter(sheet, 0, 1, 0, 1);
  FilterPopupModel popup(filter, 0);
  EXPECT_EQ(popup.GetShownCount(), 0);
  EXPECT_EQ(popup.HitTest(kBoxX, RowY(0)).target, PopupTarget::None);
  EXPECT_EQ(popup.Click(kBoxX, RowY(0)), PopupOutcome::Nothing);
  EXPECT_FALSE(popup.HasScrollBar());
}

TEST(FilterPopup, CheckingOnlyOneValueHidesTheOthers) {
  PopupSheet s{"y", "x", "z", "x"};
  FilterPopupModel popup(*s.filter, 0);
  ASSERT_EQ(ShownValues(popup), (Texts{"x", "y", "z"}));
  EXPECT_EQ(CheckMarks(popup), "xxx");  // every value passes
  // While every value passes, a first click on a box does not just clear it: it keeps only that
  // value, giving x.. rather than .xx.
  EXPECT_EQ(popup.Click(kBoxX, RowY(0)), PopupOutcome::RepaintPopup);
  EXPECT_EQ(CheckMarks(popup), "x..");  // the first click keeps only that value
  // The click changed only the working copy; the filter still shows all until Apply.
  EXPECT_TRUE(s.filter->GetColumnFilter(0)->showAll);  // nothing applied yet
  EXPECT_EQ(popup.Click(kApplyHit.left, kApplyHit.top), PopupOutcome::ApplyAndClose);
  // The rows are y, x, z, x. After Apply the view lists the two passing x rows and shows the
  // hidden ones as #.
  EXPECT_EQ(ShownColumn(*s.filter, 0), (Texts{"x", "x", "#", "#"}));
  EXPECT_FALSE(s.filter->GetColumnFilter(0)->showAll);

  FilterPopupModel again(*s.filter, 0);  // reopening shows the settings
  EXPECT_EQ(ShownValues(again), (Texts{"x", "y", "z"}));
  EXPECT_EQ(CheckMarks(again), "x..");
  again.Click(kBoxX, RowY(2));
  EXPECT_EQ(CheckMarks(again), "x.x");
  again.Apply();
  // Checking z as well in a reopened popup lets the z row back in, and only y stays hidden.
  EXPECT_EQ(ShownColumn(*s.filter, 0), (Texts{"x", "x", "z", "#"}));
}

TEST(FilterPopup, CancelAndClosingLeaveTheSettings) {
  PopupSheet s{"y", "x"};
  {
    FilterPopupModel popup(*s.filter, 0);
    popup.Click(kBoxX, RowY(0));
    popup.CheckNone();
    // The bottom-right corner of Cancel still counts as Cancel, and closing this way discards the
    // working copy.
    EXPECT_EQ(popup.Click(kCancelHit.right, kCancelHit.bottom), PopupOutcome::Close);
  }
  {
    FilterPopupModel popup(*s.filter, 0);
    // Destroying the model without Apply must also leave the filter untouched.
    popup.Click(kBoxX, RowY(1));  // then the focus is lost: the model goes away
  }
  EXPECT_TRUE(s.filter->GetColumnFilter(0)->showAll);
  EXPECT_TRUE(s.filter->GetColumnFilter(0)->checked.empty());
  EXPECT_EQ(ShownColumn(*s.filter, 0), (Texts{"y", "x"}));
}

TEST(FilterPopup, SortCommandsSortTheViewAndKeepThePopup) {
  PopupSheet s{"10", "b", "2", "", "A"};
  FilterPopupModel popup(*s.filter, 0);
  // y 6 hits sort ascending and y 44 hits sort descending. Ascending gives numbers by value, then
  // the empty text, then texts ignoring case.
  EXPECT_EQ(popup.Click(100, 6), PopupOutcome::RepaintGrid);
  EXPECT_EQ(ShownColumn(*s.filter, 0), (Texts{"2", "10", "", "A", "b"}));
  // Descending is the exact reverse, with b before A because case is ignored.
  EXPECT_EQ(popup.Click(100, 44), PopupOutcome::RepaintGrid);
  EXPECT_EQ(ShownColumn(*s.filter, 0), (Texts{"b", "A", "", "10", "2"}));
}

TEST(FilterPopup, HitTestFollowsTheLayout) {
  PopupSheet s{"a", "b", "c"};
  FilterPopupModel popup(*s.filter, 0);
  struct Case {
    int x, y;
    PopupTarget target;
    int value;
  };
  // Each pair pins one edge of a target. Sort ascending spans x 0 to 249 and y 6 to 24, and sort
  // descending starts at y 26. Value rows start at y 108, with boxes from x 6 to 17. Apply spans x
  // 6 to 119 and y 326 to 344, and Cancel spans x 131 to 244.
  const Case cases[] = {
      {0, 6, PopupTarget::SortAscending, -1},   {249, 24, PopupTarget::SortAscending, -1},
      {5, 25, PopupTarget::None, -1},           {5, 26, PopupTarget::SortDescending, -1},
      {5, 45, PopupTarget::None, -1},           {6, 108, PopupTarget::Value, 0},
      {17, 122, PopupTarget::Value, 0},         {10, 107, PopupTarget::None, -1},  // on the box's edge
      {10, 123, PopupTarget::None, -1},         {10, 128, PopupTarget::Value, 1},
      {5, 110, PopupTarget::None, -1},          {18, 110, PopupTarget::None, -1},  // beside the box
      {10, 150, PopupTarget::Value, 2},         {10, 170, PopupTarget::None, -1},  // below the last value
      {10, 320, PopupTarget::None, -1},         {6, 326, PopupTarget::Apply, -1},
      {119, 344, PopupTarget::Apply, -1},       {120, 330, PopupTarget::None, -1},
      {131, 326, PopupTarget::Cancel, -1},      {244, 344, PopupTarget::Cancel, -1},
      {245, 330, PopupTarget::None, -1},        {6, 345, PopupTarget::None, -1},
      {10, 90, PopupTarget::CheckAll, -1},      {70, 90, PopupTarget::CheckNone, -1},
      {100, 70, PopupTarget::Search, -1},       {240, 200, PopupTarget::None, -1},  // no scroll bar
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    PopupHit hit = popup.HitTest(c.x, c.y);
    EXPECT_EQ(hit.target, c.target);
    // Only a Value target carries an index; every other target gives -1.
    EXPECT_EQ(hit.valueIndex, c.value);
  }
}

TEST(FilterPopup, AllAndNoneActOnTheShownValues) {
  PopupSheet s{"Apfel", "Birne", "apfelmus", "", "Kiwi"};
  FilterPopupModel popup(*s.filter, 0);
  popup.CheckNone();
  EXPECT_EQ(CheckMarks(popup), ".....");
  // The search is a substring match that ignores case, so APF finds both Apfel and apfelmus.
  popup.TypeText("APF");
  EXPECT_EQ(ShownValues(popup), (Texts{"Apfel", "apfelmus"}));
  // CheckAll under a search checks only the shown values, so Birne, Kiwi and the empty text stay
  // unchecked once the search is cleared.
  popup.CheckAll();
  popup.SetSearchText("");
  EXPECT_EQ(ShownValues(popup), (Texts{"", "Apfel", "apfelmus", "Birne", "Kiwi"}));
  EXPECT_EQ(CheckMarks(popup), ".xx..");

  popup.SetSearchText("leer");  // the empty text is found by its label
  EXPECT_EQ(ShownValues(popup), (Texts{""}));
  // Toggle takes an index among the shown values, so 0 is the empty text, the only value this
  // search leaves.
  popup.Toggle(0);
  popup.SetSearchText("");
  EXPECT_EQ(CheckMarks(popup), "xxx..");
  popup.Apply();
  // Passing rows keep their stored order, Apfel, apfelmus and the empty row, and the hidden Birne
  // and Kiwi show as #.
  EXPECT_EQ(ShownColumn(*s.filter, 0), (Texts{"Apfel", "apfelmus", "", "#", "#"}));
}

TEST(FilterPopup, NoneWhileEverythingPassesKeepsTheHiddenChecked) {
  PopupSheet s{"rot", "grün", "blau"};
  FilterPopupModel popup(*s.filter, 0);
  // R matches grün and rot regardless of case, but not blau.
  popup.SetSearchText("R");
  EXPECT_EQ(ShownValues(popup), (Texts{"grün", "rot"}));
  // While every value passes, CheckNone clears only the shown values and leaves the hidden blau
  // checked, so applying keeps blau alone.
  popup.Click(kCheckNoneHit.left, kCheckNoneHit.top);
  popup.SetSearchText("");
  EXPECT_EQ(CheckMarks(popup), "x..");
  popup.Apply();
  EXPECT_EQ(ShownColumn(*s.filter, 0), (Texts{"blau", "#", "#"}));
}

TEST(FilterPopup, SearchIgnoresCaseBeyondAToZ) {
  PopupSheet s{"Öl", "öde", "Wasser"};
  FilterPopupModel popup(*s.filter, 0);
  // Case folding covers Ö and ö as well, not only A to Z.
  popup.TypeText("ö");
  EXPECT_EQ(ShownValues(popup), (Texts{"Öl", "öde"}));
  popup.EraseLastCharacter();  // both bytes of "ö"
  EXPECT_EQ(popup.GetSearchText(), "");
  EXPECT_EQ(popup.GetShownCount(), 3);
  // Erasing from an already empty search leaves it empty.
  popup.EraseLastCharacter();
  popup.TypeText("\r\t\x1b\x7f");  // keys the window handles
  EXPECT_EQ(popup.GetShownCount(), 3);
  popup.TypeText("nichts");
  EXPECT_EQ(popup.GetShownCount(), 0);
  EXPECT_EQ(popup.HitTest(kBoxX, RowY(0)).target, PopupTarget::None);
}

// A column with the numbers 1 to n, one per row.
struct LongList : PopupSheet {
  // PopupSheet with no rows first puts a filter on A1:B1 only. The numbers then go into rows 2 to
  // n+1, and filter points at a new block over column A from the header to the last number.
  explicit LongList(int n) : PopupSheet{} {
    for (int i = 1; i <= n; ++i) sheet.GetRow(i + 1).GetCell(0).SetContent(std::to_string(i));
    filter = &AddFilter(sheet, 0, 1, 0, n + 1);
  }
};

TEST(FilterPopup, ListScrollsWithinItsEnds) {
  LongList s(30);
  FilterPopupModel popup(*s.filter, 0);
  ASSERT_TRUE(popup.HasScrollBar());
  // The largest offset leaves a last full page: 30 values less the visible rows.
  EXPECT_EQ(popup.GetMaxScrollOffset(), 30 - kVisibleRows);
  EXPECT_EQ(popup.GetVisibleCount(), kVisibleRows);
  // A negative wheel delta scrolls down by kWheelRows per step.
  popup.Wheel(-2);  // towards the user: down
  EXPECT_EQ(popup.GetScrollOffset(), 2 * kWheelRows);
  EXPECT_EQ(popup.HitTest(kBoxX, RowY(0)).valueIndex, 2 * kWheelRows);
  popup.Click(kBoxX, RowY(10));
  // Values sort by number, so shown index k holds the text k+1, and the click on screen row 10
  // checks 17 in the working copy.
  EXPECT_EQ(popup.GetShownValue(2 * kWheelRows + 10), "17");
  EXPECT_TRUE(popup.GetWorkingCopy().checked.at("17"));
  // A far wheel move clamps to the maximum offset of 19.
  popup.Wheel(-100);
  EXPECT_EQ(popup.GetScrollOffset(), 19);
  EXPECT_EQ(popup.HitTest(kBoxX, RowY(10)).valueIndex, 29);
  // A huge upward delta clamps at 0 without overflowing.
  popup.Wheel(std::numeric_limits<int>::max());
  EXPECT_EQ(popup.GetScrollOffset(), 0);
  popup.ScrollTo(12);
  // A new search resets the offset. Only four values contain a 3, fewer than a page, so the scroll
  // bar goes.
  popup.SetSearchText("3");  // a new search starts at the top
  EXPECT_EQ(popup.GetScrollOffset(), 0);
  EXPECT_EQ(ShownValues(popup), (Texts{"3", "13", "23", "30"}));
  EXPECT_EQ(popup.GetVisibleCount(), 4);
  EXPECT_FALSE(popup.HasScrollBar());
}

TEST(FilterPopup, ScrollBarPagesAndDragsItsThumb) {
  LongList s(100);
  FilterPopupModel popup(*s.filter, 0);
  ThumbBox thumb = popup.GetThumb();
  EXPECT_EQ(thumb.top, kScrollBar.top);
  // The thumb's height is the track's pixel height times the visible rows over all 100 values,
  // with integer division.
  EXPECT_EQ(thumb.height, (kScrollBar.bottom - kScrollBar.top + 1) * kVisibleRows / 100);
  int x = kScrollBar.left + 2;
  EXPECT_EQ(popup.HitTest(x, 200).target, PopupTarget::ScrollBar);
  // Clicking the track below the thumb moves down by one page of visible rows.
  popup.Click(x, kScrollBar.bottom);  // below the thumb: a page down
  EXPECT_EQ(popup.GetScrollOffset(), kVisibleRows);
  thumb = popup.GetThumb();
  // Pressing on the thumb starts a drag. MouseMove then takes only a y, and the offset follows it,
  // clamped at both ends even when the pointer leaves the track.
  popup.Click(x, thumb.top + 1);  // grab the thumb and drag it to the bottom
  EXPECT_EQ(popup.MouseMove(kScrollBar.bottom + 50), PopupOutcome::RepaintPopup);
  EXPECT_EQ(popup.GetScrollOffset(), popup.GetMaxScrollOffset());
  // At the maximum offset the thumb ends on the track's last pixel.
  EXPECT_EQ(popup.GetThumb().top + popup.GetThumb().height, kScrollBar.bottom + 1);
  // Dragging back past the track top clamps at offset 0.
  popup.MouseMove(kScrollBar.top - 50 + 1);
  EXPECT_EQ(popup.GetScrollOffset(), 0);
  popup.MouseUp();
  // After MouseUp the drag is over, so moves report Nothing and leave the offset alone.
  EXPECT_EQ(popup.MouseMove(300), PopupOutcome::Nothing);
  EXPECT_EQ(popup.GetScrollOffset(), 0);
  // A page down followed by a click above the thumb pages back up to 0.
  popup.Click(x, kScrollBar.bottom);
  popup.Click(x, kScrollBar.top);  // above the thumb: a page up
  EXPECT_EQ(popup.GetScrollOffset(), 0);
}

}  // namespace
}  // namespace tablyx
