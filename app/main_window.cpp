#include "app/main_window.h"

#include <iterator>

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
constexpr platform::Colour kPickerFrame = 0xa0a0a0;
constexpr std::string_view kProgramName = "Tablyx";

using ButtonMember = std::unique_ptr<platform::ImageButton> MainWindow::Controls::*;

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

constexpr PickerRow kPickers[] = {
    {&MainWindow::Controls::fontNamePicker, WindowPart::FontNamePicker},
    {&MainWindow::Controls::fontSizePicker, WindowPart::FontSizePicker},
    {&MainWindow::Controls::borderPicker, WindowPart::BorderPicker},
};

// The pickers open their lists in the next step of the program; until then
// each shows its empty frame where it belongs.
void DrawPickerFrame(platform::Canvas& picker) {
  platform::Image& image = picker.Surface();
  const int right = image.Width() - 1, bottom = image.Height() - 1;
  image.Box(0, 0, image.Width(), image.Height(), 0xffffff);
  image.Line(0, 0, right, 0, kPickerFrame);
  image.Line(0, bottom, right, bottom, kPickerFrame);
  image.Line(0, 0, 0, bottom, kPickerFrame);
  image.Line(right, 0, right, bottom, kPickerFrame);
  picker.Update();
}

template <typename Control>
void Place(Control& control, WindowPart part, int w, int h) {
  const platform::Rect r = PlaceOf(part, w, h);
  control.SetGeometry(r.x, r.y, r.width, r.height);
}

const FontSpec* Font1() { return GetFont("Arial", 10, 0); }
const FontSpec* Font2() { return GetFont("Arial", 12, 0); }

}  // namespace

std::string WindowTitle(std::string_view workbookName) {
  const size_t slash = workbookName.find_last_of("/\\");
  const std::string_view file =
      slash == std::string_view::npos ? workbookName : workbookName.substr(slash + 1);
  return std::string(file) + std::string(kTitleSuffix);
}

MainWindow::MainWindow(bool show)
    : workbook(std::make_unique<Workbook>(std::string(kNewWorkbookName), this)),
      window(std::make_unique<platform::Window>(WindowTitle(workbook->GetName()), kRestoredWidth,
                                                kRestoredHeight)) {
  Font1();
  Font2();
  fontFamilies = platform::InstalledFontFamilies();
  window->SetBackground(kBackground);
  CreateControls();
  grid->PaintAll();
  tabBar->Redraw(*workbook);
  BindEvents();
  if (show) window->ShowMaximized();
  grid->GetCanvas().SetFocus();
}

MainWindow::~MainWindow() {
  // The controls go before the workbook whose cells they may still name.
  controls = Controls{};
  summaryBox.reset();
  tabBar.reset();
  grid.reset();
}

void MainWindow::CreateControls() {
  const int w = window->ClientWidth(), h = window->ClientHeight();
  const platform::Rect g = PlaceOf(WindowPart::Grid, w, h);
  grid = std::make_unique<GridView>(*this, *window, g.x, g.y, g.width, g.height);
  const platform::Rect t = PlaceOf(WindowPart::TabBar, w, h);
  tabBar = std::make_unique<SheetNameStrip>(*window, t.x, t.y, t.width, t.height);
  const platform::Rect s = PlaceOf(WindowPart::SummaryBox, w, h);
  summaryBox = std::make_unique<SummaryBox>(*window, s.x, s.y, s.width, s.height);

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
    DrawPickerFrame(*(controls.*row.member));
  }
}

void MainWindow::BindEvents() {
  static constexpr const char* kShortcutKeys[] = {"Return", "Tab",    "Ctrl+V",
                                                  "Ctrl+C", "Ctrl+F", "Delete"};
  for (int command = 0; command < static_cast<int>(std::size(kShortcutKeys)); ++command) {
    window->AddShortcut(kShortcutKeys[command], command);
  }
  window->AddShortcut("Ctrl+Z", kUndo);
  window->AddShortcut("Ctrl+Y", kRedo);
  window->AddShortcut("Ctrl+Shift+Z", kRedoShifted);
  window->onShortcut = [this](int command) { RunShortcut(command); };
  window->onResized = [this](int, int) { Layout(); };
  window->onCloseRequested = [this] {
    if (onClosed) onClosed();
    return true;
  };
  grid->GetCanvas().onHorizontalWheel = [this](int steps) { grid->ScrollColumns(steps); };
  controls.formulaBar->onTextEdited = [this](const std::string&) { formulaBarEdited = true; };
  controls.formulaBar->onFocusLost = [this] { FormulaBarLostFocus(); };
  controls.newButton->onClick = [this] { NewWorkbook(); };
  clipboard.onChanged = [this] { ClipboardChanged(); };
}

void MainWindow::Layout() {
  const int w = window->ClientWidth(), h = window->ClientHeight();
  const platform::Rect g = PlaceOf(WindowPart::Grid, w, h);
  grid->SetGeometry(g.x, g.y, g.width, g.height);
  const platform::Rect t = PlaceOf(WindowPart::TabBar, w, h);
  tabBar->SetBounds(t.x, t.y, t.width, t.height);
  const platform::Rect s = PlaceOf(WindowPart::SummaryBox, w, h);
  summaryBox->SetBounds(s.x, s.y, s.width, s.height);
  Place(*controls.formulaBar, WindowPart::FormulaBar, w, h);
  for (const ButtonRow& row : kButtons) Place(*(controls.*row.member), row.part, w, h);
  for (const PickerRow& row : kPickers) Place(*(controls.*row.member), row.part, w, h);
  grid->PaintAll();
  tabBar->Redraw(*workbook);
}

void MainWindow::RunShortcut(int command) {
  switch (command) {
    case kCommitReturn:
    case kCommitTab:
      CommitFormulaBarShortcut();
      break;
    case kClearSelection:
      grid->ClearSelection();
      break;
    case kUndo:
    case kRedo:
    case kRedoShifted:
      if (UndoOrRedo(*grid, command != kUndo)) {
        // A step may add, delete or rename sheets, the copied block's among them.
        copySource.reset();
        tabBar->Redraw(*workbook);
        grid->Present();
      }
      break;
    // Paste, copy and find arrive with the clipboard and find features.
    case kPaste:
    case kCopy:
    case kFind:
    default:
      break;
  }
}

void MainWindow::CommitFormulaBarShortcut() {
  if (!controls.formulaBar->HasFocus()) return;
  GetActiveSheet().BeginEdit(controls.formulaBar->Text());
  // Leaving the formula bar stores its text (FormulaBarLostFocus).
  grid->GetCanvas().SetFocus();
}

void MainWindow::FormulaBarLostFocus() {
  if (!formulaBarEdited) return;
  formulaBarEdited = false;
  grid->CommitFormulaBar(controls.formulaBar->Text());
}

void MainWindow::NewWorkbook() {
  // The copied block belongs to the workbook that goes.
  copySource.reset();
  auto replaced = std::move(workbook);
  workbook = std::make_unique<Workbook>(std::string(kNewWorkbookName), this);
  grid->PaintAll();
  replaced.reset();
  tabBar->Redraw(*workbook);
  Cell* active = GetActiveSheet().GetActiveCell();
  ShowInFormulaBar(active ? active->GetContentText() : "");
  ShowSummary(0, 1);
}

void MainWindow::ClipboardChanged() {
  if (ownClipboardChange) {
    ownClipboardChange = false;
  } else {
    copySource.reset();
  }
  grid->Present();
}

void MainWindow::ShowInFormulaBar(std::string_view text) {
  if (!controls.formulaBar) return;
  controls.formulaBar->SetText(text);
  formulaBarEdited = false;
}

void MainWindow::ShowSummary(double sum, long long count) {
  if (summaryBox) summaryBox->ShowTotals(sum, count);
}

// The sort and filter popup comes with the filter feature.
void MainWindow::OpenFilterPopup(int /*column*/, int /*offsetX*/, int /*offsetY*/) {}

void MainWindow::TellUser(std::string_view message) {
  platform::GetDialogs().Message(*window, std::string(kProgramName), std::string(message));
}

void MainWindow::CellChanged(Cell& cell) {
  if (grid && cell.GetSheet() == &GetActiveSheet()) grid->DrawCell(cell.GetRow(), cell.GetColumn());
}

void MainWindow::ActiveSheetChanged(Sheet& sheet) {
  if (!grid) return;
  grid->PaintAll();
  tabBar->Redraw(*workbook);
  Cell* active = sheet.GetActiveCell();
  ShowInFormulaBar(active ? active->GetContentText() : "");
}

void MainWindow::SelectionChanged(Sheet& sheet, Cell* active) {
  if (!workbook || &sheet != &GetActiveSheet()) return;
  ShowInFormulaBar(active ? active->GetContentText() : "");
}

}  // namespace tablyx
