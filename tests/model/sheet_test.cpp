/*
 * Tests Sheet and Workbook basics. Lookups such as FindRow never create anything, while Get calls
 * create rows, columns and cells on demand. Far-apart cells cost only their own records, and
 * neighbouring cells share one border line. Content text is parsed, and pointing at cells while
 * editing a formula rebuilds the edit text. Selection and sheet changes reach a ModelObserver, and
 * a workbook keeps its sheets in tab order behind a cursor with one active sheet.
 */
#include "model/sheet.h"

#include <gtest/gtest.h>

#include "model/workbook.h"

namespace tablyx {
namespace {

TEST(Sheet, StartsEmptyWithDefaults) {
  Sheet sheet;
  EXPECT_EQ(sheet.GetName(), "Tabellenblatt");
  EXPECT_EQ(sheet.GetTabColour(), 0xffffffu);
  EXPECT_EQ(sheet.GetSelection().GetText(), "A1");
  EXPECT_EQ(sheet.GetTopRow(), 1);
  EXPECT_EQ(sheet.GetLeftColumn(), 0);
  EXPECT_EQ(sheet.GetPaintedTopRow(), -1);
  EXPECT_EQ(sheet.GetLastRow(), 0);
  EXPECT_EQ(sheet.FindRow(1), nullptr);
}

TEST(Sheet, LooksWithoutCreatingAndCreatesOnAccess) {
  Sheet sheet;
  // GetRowHeight answers the default 18 without making row 5, but GetColumnWidth creates column 3.
  EXPECT_EQ(sheet.GetRowHeight(5), 18);
  EXPECT_EQ(sheet.FindRow(5), nullptr);
  EXPECT_EQ(sheet.FindColumn(3), nullptr);
  EXPECT_EQ(sheet.GetColumnWidth(3), 100);
  EXPECT_NE(sheet.FindColumn(3), nullptr);
  sheet.GetRow(7);
  sheet.GetRow(3);
  // The last row is the highest one made, whatever order they were made in.
  EXPECT_EQ(sheet.GetLastRow(), 7);
  Row& row = sheet.GetRow(3);
  EXPECT_TRUE(row.IsBlank());
  // -1 marks a row with no cells.
  EXPECT_EQ(row.GetLastColumn(), -1);
  row.GetCell(4);
  row.GetCell(2);
  EXPECT_FALSE(row.IsBlank());
  EXPECT_EQ(row.GetLastColumn(), 4);
  EXPECT_TRUE(row.HasCell(2));
  EXPECT_FALSE(row.HasCell(3));
  EXPECT_EQ(&sheet.GetRow(3).GetCell(4), sheet.FindCell(4, 3));
}

TEST(Sheet, FarApartCellsCostOnlyTheirRecords) {
  Sheet sheet;
  sheet.GetRow(1).GetCell(0).SetContent("a");
  // Rows and columns around two billion, and negative ones, each cost one record.
  sheet.GetRow(2000000000).GetCell(2000000000).SetContent("z");
  sheet.GetRow(-5).GetCell(-7).SetContent("n");
  EXPECT_EQ(sheet.GetCellCount(), 3u);
  EXPECT_EQ(sheet.FindCell(2000000000, 2000000000)->GetDisplayText(), "z");
  EXPECT_EQ(sheet.FindCell(-7, -5)->GetDisplayText(), "n");
  std::vector<int32_t> rows;
  // ForEachRow visits rows in index order, negative ones included.
  sheet.ForEachRow([&](Row& row) { rows.push_back(row.GetIndex()); });
  EXPECT_EQ(rows, (std::vector<int32_t>{-5, 1, 2000000000}));
}

TEST(Sheet, AdjacentCellsShareTheirEdgeLines) {
  Sheet sheet;
  Cell& b1 = sheet.GetRow(1).GetCell(1);
  Cell& b3 = sheet.GetRow(3).GetCell(1);
  Cell& b2 = sheet.GetRow(2).GetCell(1);
  // A cell's bottom edge is the same object as the top edge of the cell below, so setting it on
  // one is seen from the other.
  EXPECT_EQ(&b2.GetBorder(Edge::Top), &b1.GetBorder(Edge::Bottom));
  EXPECT_EQ(&b2.GetBorder(Edge::Bottom), &b3.GetBorder(Edge::Top));
  b1.GetBorder(Edge::Bottom).lineStyle = 5;
  EXPECT_EQ(b2.FindBorder(Edge::Top).lineStyle, 5);
  Cell& c2 = sheet.GetRow(2).GetCell(2);
  c2.GetBorder(Edge::Left) = BorderLine{0x0000ff, 6};
  EXPECT_EQ(b2.FindBorder(Edge::Right), (BorderLine{0x0000ff, 6}));
  // B2's left edge was never set, so FindBorder gives a default line.
  EXPECT_EQ(b2.FindBorder(Edge::Left), BorderLine{});
}

TEST(CellStyle, DefaultsAndSharedFonts) {
  Sheet sheet;
  const CellStyle& style = sheet.GetRow(1).GetCell(0).GetStyle();
  EXPECT_EQ(style.fill, 0xffffffu);
  EXPECT_EQ(style.textColour, 0u);
  EXPECT_EQ(style.vertical, 1);
  EXPECT_EQ(style.horizontal, 0);
  // GetFont hands out one shared object per name, size and flags, so equal requests compare as
  // equal pointers.
  EXPECT_EQ(style.font, GetFont("Arial", 10, 0));
  EXPECT_EQ(GetFont("Arial", 10, 0), GetFont("Arial", 10, 0));
  EXPECT_NE(GetFont("Arial", 10, kBold), GetFont("Arial", 10, 0));
  EXPECT_EQ(GetFont("Arial", 12, kBold | kItalic)->flags, 768);
}

TEST(Sheet, ContentSetsValueAndText) {
  Sheet sheet;
  Cell& a1 = sheet.GetRow(1).GetCell(0);
  EXPECT_TRUE(a1.IsEmpty());
  EXPECT_EQ(a1.GetDisplayText(), "");
  EXPECT_EQ(a1.GetValue(), EmptyValue());
  // Content is parsed: the short date text comes back with two-digit day and month and a
  // four-digit year.
  a1.SetContent("1.2.16");
  EXPECT_EQ(a1.GetContentText(), "01.02.2016");
  EXPECT_FALSE(a1.IsEmpty());
  a1.SetContent("");
  EXPECT_TRUE(a1.IsEmpty());
  EXPECT_EQ(a1.GetValue()->GetText(), "");
  EXPECT_FALSE(a1.HasFormula());
  EXPECT_EQ(a1.GetAddress(), "A1");
  EXPECT_EQ(sheet.GetRow(12).GetCell(2).GetAddress(), "C12");
}

TEST(Sheet, PointingAtReferencesRebuildsTheEditText) {
  Sheet sheet;
  Cell& b2 = sheet.GetRow(2).GetCell(1);
  Cell& d5 = sheet.GetRow(5).GetCell(3);
  sheet.BeginEdit("=SUMME(");
  EXPECT_TRUE(sheet.CanInsertReference());
  sheet.SetRefEnd(&d5);  // no anchor yet: no text changes
  EXPECT_EQ(sheet.GetEditText(), "=SUMME(");
  sheet.ClearRefs();
  // The anchor's address is appended to the edit text.
  sheet.SetRefAnchor(&b2);
  EXPECT_EQ(sheet.GetEditText(), "=SUMME(B2");
  sheet.SetRefEnd(&d5);
  EXPECT_EQ(sheet.GetEditReference(), "B2:D5");
  EXPECT_EQ(sheet.GetEditText(), "=SUMME(B2:D5");
  // An end equal to the anchor collapses the reference back to one address.
  sheet.SetRefEnd(&b2);
  EXPECT_EQ(sheet.GetEditReference(), "B2");
  sheet.EndEdit();
  EXPECT_FALSE(sheet.IsEditing());
  EXPECT_EQ(sheet.GetEditText(), "");

  // A reference may follow a formula ending in an opening parenthesis, operator or separator. It
  // may not follow one ending in a reference, text not starting with =, or an empty text.
  for (const char* yes : {"=SUMME(", "=A1+", "=1;", "=x&"}) {
    sheet.BeginEdit(yes);
    EXPECT_TRUE(sheet.CanInsertReference()) << yes;
  }
  for (const char* no : {"=A1", "A1+", ""}) {
    sheet.BeginEdit(no);
    EXPECT_FALSE(sheet.CanInsertReference()) << no;
  }
}

// Counts sheet changes and keeps the last active cell reported to the window.
class RecordingWindow : public ModelObserver {
 public:
  void ActiveSheetChanged(Sheet&) override { ++sheetChanges; }
  void SelectionChanged(Sheet&, Cell* active) override { lastActive = active; }
  int sheetChanges = 0;
  Cell* lastActive = nullptr;
};

TEST(Sheet, SelectionTellsTheWindowTheActiveCell) {
  RecordingWindow window;
  Sheet sheet(&window);
  // Selecting a block makes its top-left cell active and reports it to the observer.
  sheet.SetSelection(std::make_unique<CellRange>(sheet, 1, 2, 3, 5));
  EXPECT_EQ(window.lastActive, sheet.FindCell(1, 2));
  EXPECT_EQ(sheet.GetActiveCell(), sheet.FindCell(1, 2));
}

TEST(Workbook, KeepsSheetsInTabOrderWithOneActive) {
  RecordingWindow window;
  Workbook book("Unbenannt", &window);
  EXPECT_EQ(book.GetName(), "Unbenannt");
  EXPECT_EQ(book.GetSheetCount(), 1);
  Sheet* first = &book.GetActiveSheet();
  EXPECT_EQ(first->GetName(), "Tabellenblatt");

  // Deleting the only sheet is refused.
  book.DeleteSheet(first);
  EXPECT_EQ(book.GetSheetCount(), 1);

  // Walking to the end leaves the cursor after the last sheet, so the next two AddSheet calls
  // append in order.
  book.ResetSheets();
  while (book.NextSheet()) {
  }
  Sheet* second = &book.AddSheet();
  Sheet* third = &book.AddSheet();
  std::vector<Sheet*> order;
  book.ResetSheets();
  while (Sheet* sheet = book.NextSheet()) order.push_back(sheet);
  EXPECT_EQ(order, (std::vector<Sheet*>{first, second, third}));

  // Only a change to another sheet notifies: the active one again, or null, does not.
  book.SetActiveSheet(first);
  EXPECT_EQ(window.sheetChanges, 0);
  book.SetActiveSheet(nullptr);
  EXPECT_EQ(window.sheetChanges, 0);
  book.SetActiveSheet(second);
  EXPECT_EQ(window.sheetChanges, 1);

  Sheet stranger;
  // A sheet not in the book is ignored.
  book.DeleteSheet(&stranger);
  EXPECT_EQ(book.GetSheetCount(), 3);

  // Deleting the active sheet activates the one before it. When the active one is first, as next,
  // the one after takes over.
  book.DeleteSheet(second);  // the active one
  EXPECT_EQ(&book.GetActiveSheet(), first);
  book.SetActiveSheet(first);
  book.DeleteSheet(first);  // active and first
  EXPECT_EQ(&book.GetActiveSheet(), third);
  EXPECT_EQ(book.GetSheetCount(), 1);
}

// After ResetSheets the cursor sits before the first sheet, so AddSheet puts the new sheet in
// front and leaves the active sheet as it was.
TEST(Workbook, AddSheetInsertsAfterTheCursor) {
  Workbook book("x");
  Sheet* first = &book.GetActiveSheet();
  book.ResetSheets();
  Sheet* front = &book.AddSheet();
  book.ResetSheets();
  EXPECT_EQ(book.NextSheet(), front);
  EXPECT_EQ(book.NextSheet(), first);
  EXPECT_EQ(book.NextSheet(), nullptr);
  EXPECT_EQ(&book.GetActiveSheet(), first);
}

}  // namespace
}  // namespace tablyx
