#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/summary_box.h"
#include "app/window_layout.h"
#include "features/document_host.h"
#include "features/file_commands.h"
#include "features/window_title.h"
#include "features/about_dialog.h"
#include "features/clipboard.h"
#include "features/tab_bar.h"
#include "features/find_dialog.h"
#include "features/border_picker.h"
#include "features/font_name_picker.h"
#include "features/font_size_picker.h"
#include "features/filter_controls.h"
#include "grid/grid_host.h"
#include "grid/grid_view.h"
#include "model/model_observer.h"
#include "model/range.h"
#include "model/workbook.h"
#include "platform/canvas.h"
#include "platform/clipboard.h"
#include "platform/image_button.h"
#include "platform/text_field.h"
#include "platform/window.h"

namespace tablyx {

// The window-wide shortcuts, by command number.
enum ShortcutCommand : int {
  kCommitReturn = 0,
  kCommitTab = 1,
  kPaste = 2,
  kCopy = 3,
  kFind = 4,
  kClearSelection = 5,
  // The file commands, apart from the numbers above.
  kQuickSave = 16,
  kOpenFile = 17,
  kNewFile = 18,
  // Numbered apart, so that other features can go on counting from 6.
  kUndo = 30,
  kRedo = 31,
  kRedoShifted = 32,
};

// The one main window: it owns the workbook and every control around the
// grid, lays them out from one table and wires them together in one place.
class MainWindow : public GridHost, public ModelObserver, public DocumentHost, public TabBarHost {
 public:
  // The toolbar and formula bar, for the commands that work on them.
  struct Controls {
    std::unique_ptr<platform::ImageButton> formulaLabel;
    std::unique_ptr<platform::TextField> formulaBar;
    std::unique_ptr<platform::ImageButton> newButton, openButton, saveButton;
    std::unique_ptr<platform::ImageButton> boldButton, italicButton, underlineButton, strikeButton;
    std::unique_ptr<platform::ImageButton> aboutButton;
    std::unique_ptr<platform::Canvas> fontNamePicker;
    std::unique_ptr<platform::ImageButton> alignTopButton, alignMiddleButton, alignBottomButton;
    std::unique_ptr<platform::ImageButton> alignLeftButton, alignCentreButton, alignRightButton;
    std::unique_ptr<platform::Canvas> fontSizePicker;
    std::unique_ptr<platform::Canvas> borderPicker;
    std::unique_ptr<platform::ImageButton> filterButton;
  };

  // Opens the window, shown maximised unless told otherwise (tests).
  explicit MainWindow(bool show = true);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  Sheet& GetActiveSheet() { return workbook->GetActiveSheet(); }
  GridView& GetGrid() { return *grid; }
  platform::Window& GetWindowId() { return *window; }
  Controls& GetControls() { return controls; }
  SummaryBox& GetSummaryBox() { return *summaryBox; }
  TabBar& GetTabBar() { return *tabBar; }
  FileCommands& GetFiles() { return *files; }
  AboutDialogs& GetAboutDialogs() { return *aboutDialogs; }
  platform::Clipboard& GetClipboard() { return clipboard; }
  CellClipboard& GetCellClipboard() { return *cellClipboard; }
  FilterControls& GetFilterControls() { return *filterControls; }
  // The names of the installed fonts, for the font-name picker.
  const std::vector<std::string>& GetFontFamilies() const { return fontFamilies; }
  FontNamePicker& GetFontNamePicker() { return *fontNameChooser; }
  FontSizePicker& GetFontSizePicker() { return *fontSizeChooser; }
  BorderPicker& GetBorderPicker() { return *borderChooser; }

  // The new-workbook button: an empty workbook replaces this one; the title stays.
  void NewWorkbook() { files->New(); }
  void RunShortcut(int command);
  // Called once the window has agreed to close.
  std::function<void()> onClosed;

  // GridHost
  Workbook& GetWorkbook() override { return *workbook; }
  const Range* GetCopySource() const override { return cellClipboard ? cellClipboard->Source() : nullptr; }
  const Range* GetFilterBlock() const override { return filterControls ? filterControls->FilterBlock() : nullptr; }
  void ShowInFormulaBar(std::string_view text) override;
  void ShowSummary(double sum, long long count) override;
  void OpenFilterPopup(int column, int offsetX, int offsetY) override;
  void TellUser(std::string_view message) override;

  // DocumentHost
  void FinishEditing() override;
  void ReplaceWorkbook(std::unique_ptr<Workbook> replacement) override;

  // ModelObserver
  void CellChanged(Cell& cell) override;
  void ActiveSheetChanged(Sheet& sheet) override;
  void SelectionChanged(Sheet& sheet, Cell* active) override;
  Language GetLanguage() const override { return Language::DE; }
  void WorkbookChanged() override {
    if (files) files->NoteChange();
  }

  // TabBarHost
  void SheetDeleting(Sheet& sheet) override;
  void ShowActiveSheet() override { ActiveSheetChanged(GetActiveSheet()); }
  void FocusGrid() override;

  // None until the first Ctrl+F and again after its close box.
  std::unique_ptr<FindDialog> findDialog;

 private:
  void CreateControls();
  void BindEvents();
  void Layout();
  void CommitFormulaBarShortcut();
  // Ctrl+F: the window's find dialog, made on first use, shown. Its close box
  // releases it, and with it the search text.
  void ShowFindDialog();
  void FormulaBarLostFocus();
  void CreatePickers();
  void ShowActiveFont(const Cell* active);
  // The formula bar, the font pickers and the summary box, for the sheet's
  // active cell and selection.
  void ShowActiveCellDetails(Sheet& sheet);
  // Runs a formatting command on the active sheet's selection and shows it.
  void Format(const std::function<void(Sheet&)>& change);

  std::unique_ptr<Workbook> workbook;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<GridView> grid;
  std::unique_ptr<TabBar> tabBar;
  std::unique_ptr<SummaryBox> summaryBox;
  std::unique_ptr<AboutDialogs> aboutDialogs;
  std::unique_ptr<FilterControls> filterControls;
  Controls controls;
  std::unique_ptr<FileCommands> files;
  // Declared before the system clipboard so that it outlives it: no change
  // notice reaches it once released.
  std::unique_ptr<CellClipboard> cellClipboard;
  platform::Clipboard clipboard;
  std::vector<std::string> fontFamilies;
  // Whether the user typed into the formula bar since its text was last set:
  // only then does losing the focus store the text, so a stale text never
  // lands in another cell.
  bool formulaBarEdited = false;
  // Declared last so they go first: their popups live in the window.
  std::unique_ptr<FontNamePicker> fontNameChooser;
  std::unique_ptr<FontSizePicker> fontSizeChooser;
  std::unique_ptr<BorderPicker> borderChooser;
};

}  // namespace tablyx
