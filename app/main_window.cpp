/*
 * Builds the spreadsheet window and connects its parts. The constructor creates the workbook, the
 * window, then the grid, tab bar, summary box, toolbar and picker canvases, then the helpers that
 * keep references to them; BindEvents then routes shortcuts, button clicks and window events to
 * MainWindow's methods. The kButtons and kPickers tables drive creation, placement and click
 * handling alike: each row names a Controls member and the WindowPart that PlaceOf turns into a
 * rectangle for the current client size. The workbook reports its changes back through the
 * observer methods, which repaint the grid and refresh the formula bar, the font pickers and the
 * summary box.
 */
#include "app/main_window.h"

#include <iterator>

#include "commands/block_sum.h"
#include "commands/edit_commands.h"
#include "commands/selection_totals.h"
#include "commands/format_cells.h"
#include "features/font_list.h"
#include "features/format_buttons.h"
#include "features/undo_redo.h"
#include "model/cell_style.h"
#include "platform/dialogs.h"
#include "platform/font.h"
#include "platform/image.h"

namespace tablyx {

namespace {

constexpr int kRestoredWidth = 500;
constexpr int kRestoredHeight = 400;
constexpr platform::Colour kBackground = 0xffffff;
constexpr std::string_view kProgramName = "Tablyx";

using ButtonMember = std::unique_ptr<platform::ImageButton> MainWindow::Controls::*;

// The pointer-to-member lets a loop name the field as controls.*row.member, so one table serves
// creation, placement and click binding.
struct ButtonRow {
  ButtonMember member;
  WindowPart part;
  const char* icon;
};

// The toolbar's image buttons, in the order they are created.
constexpr ButtonRow kButtons[] = {
    {&MainWindow::Controls::formulaLabel, WindowPart::FormulaLabel, "fx.png"},
    {&MainWindow::Controls::newButton, WindowPart::NewButton, "new.png"},
    {&MainWindow::Controls::openButton, WindowPart::OpenButton, "open.png"},
    {&MainWindow::Controls::saveButton, WindowPart::SaveButton, "save.png"},
    {&MainWindow::Controls::aboutButton, WindowPart::AboutButton, "about.png"},
    {&MainWindow::Controls::boldButton, WindowPart::BoldButton, "bold.png"},
    {&MainWindow::Controls::italicButton, WindowPart::ItalicButton, "italic.png"},
    {&MainWindow::Controls::underlineButton, WindowPart::UnderlineButton, "underline.png"},
    {&MainWindow::Controls::strikeButton, WindowPart::StrikeButton, "strike.png"},
    {&MainWindow::Controls::alignTopButton, WindowPart::AlignTopButton, "align_top.png"},
    {&MainWindow::Controls::alignMiddleButton, WindowPart::AlignMiddleButton, "align_middle.png"},
    {&MainWindow::Controls::alignBottomButton, WindowPart::AlignBottomButton, "align_bottom.png"},
    {&MainWindow::Controls::alignLeftButton, WindowPart::AlignLeftButton, "align_left.png"},
    {&MainWindow::Controls::alignCentreButton, WindowPart::AlignCentreButton, "align_centre.png"},
    {&MainWindow::Controls::alignRightButton, WindowPart::AlignRightButton, "align_right.png"},
    {&MainWindow::Controls::filterButton, WindowPart::FilterButton, "filter.png"},
};

using PickerMember = std::unique_ptr<platform::Canvas> MainWindow::Controls::*;

struct PickerRow {
  PickerMember member;
  WindowPart part;
};

// The canvases are created and placed from this table; the picker objects that draw on them come
// from CreatePickers.
constexpr PickerRow kPickers[] = {
    {&MainWindow::Controls::fontNamePicker, WindowPart::FontNamePicker},
    {&MainWindow::Controls::fontSizePicker, WindowPart::FontSizePicker},
    {&MainWindow::Controls::borderPicker, WindowPart::BorderPicker},
};

// A template so that the TextField, the ImageButtons and the Canvases can all be placed; each only
// needs SetGeometry.
template <typename Control>
void Place(Control& control, WindowPart part, int w, int h) {
  const platform::Rect r = PlaceOf(part, w, h);
  control.SetGeometry(r.x, r.y, r.width, r.height);
}

// Plain Arial at 10 and 12; Font2 is also the formula bar's font.
const FontSpec* Font1() { return GetFont("Arial", 10, 0); }
const FontSpec* Font2() { return GetFont("Arial", 12, 0); }

}  // namespace

// workbook is declared before window, so it exists when the title is taken from its name. The
// workbook gets this as its observer before any grid exists, which is why the observer methods
// check grid. cellClipboard and filterControls need the grid and the filter button, so they come
// after CreateControls. BindEvents comes last because its handlers call into files, cellClipboard
// and aboutDialogs.
MainWindow::MainWindow(bool show)
    : workbook(std::make_unique<Workbook>(std::string(kNewWorkbookName), this)),
      window(std::make_unique<platform::Window>(WindowTitle(workbook->GetName()), kRestoredWidth,
                                                kRestoredHeight)) {
  Font1();
  Font2();
  fontFamilies = platform::InstalledFontFamilies();
  window->SetBackground(kBackground);
  CreateControls();
  cellClipboard = std::make_unique<CellClipboard>(*this, *grid, clipboard);
  files = std::make_unique<FileCommands>(*this, *window, *this);
  filterControls = std::make_unique<FilterControls>(*window, *controls.filterButton, *grid);
  grid->PaintAll();
  tabBar->Redraw();
  BindEvents();
  if (show) window->ShowMaximized();
  grid->GetCanvas().SetFocus();
}

MainWindow::~MainWindow() {
  // The controls go before the workbook whose cells they may still name.
  filterControls.reset();
  // Assigning an empty Controls destroys the formula bar, every button and every picker canvas at
  // once.
  controls = Controls{};
  summaryBox.reset();
  tabBar.reset();
  grid.reset();
}

// Every rectangle comes from the client size at this moment; Layout repeats the same placement on
// resize.
void MainWindow::CreateControls() {
  const int w = window->ClientWidth(), h = window->ClientHeight();
  const platform::Rect g = PlaceOf(WindowPart::Grid, w, h);
  grid = std::make_unique<GridView>(*this, *window, g.x, g.y, g.width, g.height);
  const platform::Rect t = PlaceOf(WindowPart::TabBar, w, h);
  tabBar = std::make_unique<TabBar>(*this, *window, t.x, t.y, t.width, t.height);
  const platform::Rect s = PlaceOf(WindowPart::SummaryBox, w, h);
  summaryBox = std::make_unique<SummaryBox>(*window, s.x, s.y, s.width, s.height);
  aboutDialogs = std::make_unique<AboutDialogs>(*window);

  const platform::Rect f = PlaceOf(WindowPart::FormulaBar, w, h);
  controls.formulaBar =
      std::make_unique<platform::TextField>(*window, f.x, f.y, f.width, f.height, Font2());
  for (const ButtonRow& row : kButtons) {
    const platform::Rect r = PlaceOf(row.part, w, h);
    controls.*row.member = std::make_unique<platform::ImageButton>(
        *window, r.x, r.y, r.width, r.height, platform::Image::Resource(row.icon));
  }
  for (const PickerRow& row : kPickers) {
    const platform::Rect r = PlaceOf(row.part, w, h);
    controls.*row.member = std::make_unique<platform::Canvas>(*window, r.x, r.y, r.width, r.height);
  }
  // Runs last, since the pickers draw on the canvases created just above.
  CreatePickers();
}

// The font name and size pickers apply a choice through Format, so the grid repaints. The border
// picker gets a function that looks up the active sheet at each use instead of a fixed sheet, so
// it follows sheet switches and workbook replacement.
void MainWindow::CreatePickers() {
  fontNameChooser = std::make_unique<FontNamePicker>(
      *controls.fontNamePicker, *window, SystemFontList(),
      [this](const std::string& face) { Format([&](Sheet& sheet) { SetFontFace(sheet, face); }); });
  fontSizeChooser = std::make_unique<FontSizePicker>(
      *controls.fontSizePicker, *window,
      [this](int size) { Format([&](Sheet& sheet) { SetFontSize(sheet, size); }); });
  borderChooser = std::make_unique<BorderPicker>(
      *controls.borderPicker, *window, [this]() -> Sheet& { return GetActiveSheet(); },
      [this] { grid->PaintCells(); });
}

void MainWindow::Format(const std::function<void(Sheet&)>& change) {
  change(GetActiveSheet());
  grid->PaintCells();
}

// With no active cell the default font is shown; the checks cover calls made before the pickers
// exist.
void MainWindow::ShowActiveFont(const Cell* active) {
  const FontSpec* font = active ? active->GetStyle().font : DefaultFont();
  if (fontNameChooser) fontNameChooser->SetFontName(font->face);
  if (fontSizeChooser) fontSizeChooser->SetFontSize(font->size);
}

void MainWindow::BindEvents() {
  static constexpr const char* kShortcutKeys[] = {"Return", "Tab",    "Ctrl+V",
                                                  "Ctrl+C", "Ctrl+F", "Delete"};
  // Each key's index in kShortcutKeys is its command number: Return is 0 (kCommitReturn), Tab 1,
  // Ctrl+V 2 (kPaste), Ctrl+C 3, Ctrl+F 4 and Delete 5 (kClearSelection). Reordering the array
  // changes which command a key runs.
  for (int command = 0; command < static_cast<int>(std::size(kShortcutKeys)); ++command) {
    window->AddShortcut(kShortcutKeys[command], command);
  }
  window->AddShortcut("Ctrl+S", kQuickSave);
  window->AddShortcut("Ctrl+O", kOpenFile);
  window->AddShortcut("Ctrl+N", kNewFile);
  window->AddShortcut("Ctrl+Z", kUndo);
  window->AddShortcut("Ctrl+Y", kRedo);
  window->AddShortcut("Ctrl+Shift+Z", kRedoShifted);
  window->onShortcut = [this](int command) { RunShortcut(command); };
  window->onResized = [this](int, int) { Layout(); };
  window->onCloseRequested = [this] {
    // Returning false keeps the window open; onClosed runs only when the close goes ahead.
    if (!files->MayDiscardWork()) return false;
    if (onClosed) onClosed();
    return true;
  };
  grid->GetCanvas().onHorizontalWheel = [this](int steps) { grid->ScrollColumns(steps); };
  controls.formulaBar->onTextEdited = [this](const std::string&) { formulaBarEdited = true; };
  controls.formulaBar->onFocusLost = [this] { FormulaBarLostFocus(); };
  controls.newButton->onClick = [this] { NewWorkbook(); };
  controls.openButton->onClick = [this] { files->Load(); };
  controls.saveButton->onClick = [this] { files->Save(); };
  controls.aboutButton->onClick = [this] { aboutDialogs->Open(); };
  // Only buttons whose icon FindFormatButton knows get a formatting click, which applies that
  // button's change to the active sheet.
  for (const ButtonRow& row : kButtons) {
    if (const FormatButton* format = FindFormatButton(row.icon))
      (controls.*row.member)->onClick = [this, format] { Format(format->change); };
  }
  clipboard.onChanged = [this] { cellClipboard->ClipboardChanged(); };
}

// Places everything again for the new client size from the same WindowPart entries, then repaints
// the grid and the tab bar in full.
void MainWindow::Layout() {
  const int w = window->ClientWidth(), h = window->ClientHeight();
  const platform::Rect g = PlaceOf(WindowPart::Grid, w, h);
  grid->SetGeometry(g.x, g.y, g.width, g.height);
  const platform::Rect t = PlaceOf(WindowPart::TabBar, w, h);
  tabBar->Layout(t.x, t.y, t.width, t.height);
  const platform::Rect s = PlaceOf(WindowPart::SummaryBox, w, h);
  summaryBox->SetBounds(s.x, s.y, s.width, s.height);
  Place(*controls.formulaBar, WindowPart::FormulaBar, w, h);
  for (const ButtonRow& row : kButtons) Place(*(controls.*row.member), row.part, w, h);
  for (const PickerRow& row : kPickers) Place(*(controls.*row.member), row.part, w, h);
  grid->PaintAll();
  tabBar->Redraw();
}

void MainWindow::RunShortcut(int command) {
  switch (command) {
    case kCommitReturn:
      // Return is the window's shortcut, so the tab being renamed hears it here.
      if (tabBar->CommitRenaming()) break;
      CommitFormulaBarShortcut();
      break;
    case kCommitTab:
      CommitFormulaBarShortcut();
      break;
    case kClearSelection:
      grid->ClearSelection();
      break;
    case kQuickSave:
      files->QuickSave();
      break;
    case kOpenFile:
      files->Load();
      break;
    case kNewFile:
      NewWorkbook();
      break;
    case kUndo:
    case kRedo:
    case kRedoShifted:
      // kRedo and kRedoShifted both pass true (redo); only kUndo passes false.
      if (UndoOrRedo(*grid, command != kUndo)) {
        // A step may add, delete or rename sheets, the copied block's among them.
        cellClipboard->Forget();
        tabBar->Redraw();
        if (filterControls) filterControls->SheetShown();
        // The step may have changed the active cell's font and the selection's numbers.
        ShowActiveCellDetails(GetActiveSheet());
        files->NoteChange();
        grid->Present();
      }
      break;
    case kPaste:
      cellClipboard->Paste();
      break;
    case kCopy:
      cellClipboard->Copy();
      break;
    case kFind:
      ShowFindDialog();
      break;
    default:
      break;
  }
}

void MainWindow::ShowFindDialog() {
  if (!findDialog) {
    findDialog = std::make_unique<FindDialog>(*this, *grid, *window);
    findDialog->GetWindow().onClosed = [this] { findDialog.reset(); };
  }
  findDialog->Show();
}

void MainWindow::CommitFormulaBarShortcut() {
  // Return and Tab do nothing here unless the formula bar has the focus. Moving the focus to the
  // grid then makes FormulaBarLostFocus store the text if it was edited.
  if (!controls.formulaBar->HasFocus()) return;
  GetActiveSheet().BeginEdit(controls.formulaBar->Text());
  // Leaving the formula bar stores its text (FormulaBarLostFocus).
  grid->GetCanvas().SetFocus();
}

void MainWindow::FormulaBarLostFocus() {
  // Focus that leaves an unedited bar stores nothing; the flag is cleared before committing, so
  // each edit is stored once.
  if (!formulaBarEdited) return;
  formulaBarEdited = false;
  grid->CommitFormulaBar(controls.formulaBar->Text());
}

// Does nothing when the active sheet is not editing. Otherwise the sheet's edit text is committed
// through the grid before EndEdit, and the grid then shows the result.
void MainWindow::FinishEditing() {
  Sheet& sheet = GetActiveSheet();
  if (!sheet.IsEditing()) return;
  grid->CommitFormulaBar(sheet.GetEditText());
  sheet.EndEdit();
  grid->Present();
}

void MainWindow::ReplaceWorkbook(std::unique_ptr<Workbook> replacement) {
  // The copied block belongs to the workbook that goes.
  cellClipboard->Forget();
  // The replaced workbook stays alive until the grid has repainted from the new one;
  // ActiveSheetChanged runs only after it is gone.
  auto replaced = std::move(workbook);
  workbook = std::move(replacement);
  grid->PaintAll();
  replaced.reset();
  ActiveSheetChanged(GetActiveSheet());
}

void MainWindow::ShowInFormulaBar(std::string_view text) {
  // Returns quietly if the formula bar does not exist yet. Clearing formulaBarEdited marks the new
  // text as not typed by the user.
  if (!controls.formulaBar) return;
  controls.formulaBar->SetText(text);
  formulaBarEdited = false;
}

void MainWindow::ShowSummary(double sum, long long count) {
  if (summaryBox) summaryBox->ShowTotals(sum, count);
}

// The popup goes below the arrow, where the offsets from the click lead.
void MainWindow::OpenFilterPopup(int column, int /*offsetX*/, int /*offsetY*/) { filterControls->OpenPopup(column); }

void MainWindow::TellUser(std::string_view message) {
  platform::GetDialogs().Message(*window, std::string(kProgramName), std::string(message));
}

void MainWindow::CellChanged(Cell& cell) {
  // Only cells of the active sheet are redrawn at once; other sheets are painted in full by
  // ActiveSheetChanged when they are shown.
  if (grid && cell.GetSheet() == &GetActiveSheet()) grid->DrawCell(cell.GetRow(), cell.GetColumn());
}

void MainWindow::ActiveSheetChanged(Sheet& sheet) {
  if (!grid) return;
  if (filterControls) filterControls->SheetShown();
  grid->PaintAll();
  tabBar->Redraw();
  ShowActiveCellDetails(sheet);
}

// Used after undo and redo and on sheet changes: it empties the formula bar when there is no
// active cell and refreshes the summary from SelectionTotals.
void MainWindow::ShowActiveCellDetails(Sheet& sheet) {
  Cell* active = sheet.GetActiveCell();
  ShowInFormulaBar(active ? active->GetContentText() : "");
  ShowActiveFont(active);
  const BlockSum totals = SelectionTotals(sheet);
  ShowSummary(totals.sum, totals.count);
}

void MainWindow::SheetDeleting(Sheet& sheet) { cellClipboard->Forget(&sheet); }

void MainWindow::FocusGrid() { grid->GetCanvas().SetFocus(); }

void MainWindow::SelectionChanged(Sheet& sheet, Cell* active) {
  // Ignores sheets that are not active and any notice that comes before the workbook member is
  // set. Unlike ShowActiveCellDetails, it leaves the summary box alone.
  if (!workbook || &sheet != &GetActiveSheet()) return;
  ShowInFormulaBar(active ? active->GetContentText() : "");
  ShowActiveFont(active);
}

}  // namespace tablyx
