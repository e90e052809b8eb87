#pragma once

#include <memory>
#include <string>

#include "features/tab_menu.h"
#include "platform/canvas.h"
#include "platform/image_button.h"
#include "platform/text_field.h"

namespace tablyx {

class Sheet;
class Workbook;

// What the tab bar needs from the window around it.
class TabBarHost {
 public:
  virtual ~TabBarHost() = default;
  virtual Workbook& GetWorkbook() = 0;
  // Called before a sheet is deleted: whatever points into it must let go.
  virtual void SheetDeleting(Sheet& /*sheet*/) {}
  // The active sheet changed without the workbook telling the window (a
  // deleted active sheet): the grid, formula bar and summary must follow.
  virtual void ShowActiveSheet() = 0;
  // A tab was chosen or renamed: what the user types next goes into the cells.
  virtual void FocusGrid() = 0;
};

// The strip of sheet tabs at the bottom left of the window: a "+" button, two
// scroll buttons and the tabs themselves, drawn on a canvas. A tab is renamed
// in a text field laid over it.
class TabBar {
 public:
  TabBar(TabBarHost& host, platform::Window& window, int x, int y, int width, int height);
  ~TabBar();
  TabBar(const TabBar&) = delete;
  TabBar& operator=(const TabBar&) = delete;

  platform::Canvas& GetCanvas() { return canvas_; }
  void Redraw();
  // Places the controls again; the caller redraws.
  void Layout(int x, int y, int width, int height);

  // The sheet whose tab holds the canvas x, none on a boundary or past the last tab.
  Sheet* SheetAt(int x);
  int GetScrollOffset() const { return scrollOffset_; }
  int GetTotalWidth() const { return totalWidth_; }
  void ScrollBy(int pixels);
  void AddSheet();

  void StartRenaming(Sheet& sheet);
  // Stores the typed name; false when no renaming was going on.
  bool CommitRenaming();
  void CancelRenaming();
  Sheet* GetRenamingSheet() const { return renamingSheet_; }
  platform::TextField& GetRenameField() { return renameField_; }

  // The context menu of a tab, opened at a canvas position.
  void OpenMenu(Sheet& sheet, int x, int y);
  TabMenu* GetMenu() { return menu_.get(); }
  platform::ImageButton& GetAddButton() { return addButton_; }
  platform::ImageButton& GetLeftButton() { return leftButton_; }
  platform::ImageButton& GetRightButton() { return rightButton_; }

 private:
  void BindEvents();
  void Clamp();
  std::string TabText(const Sheet& sheet) const;
  int TabWidth(const Sheet& sheet) const;
  int TabLeft(const Sheet& sheet);
  bool StillInWorkbook(const Sheet* sheet);
  void EndRenaming();
  void PlaceRenameField();
  void ScrollIntoView(const Sheet& sheet);
  void MenuChosen(TabMenu& menu, int row);
  void ChooseColour(Sheet& sheet);
  void Delete(Sheet& sheet);

  TabBarHost& host_;
  platform::Window& window_;
  platform::ImageButton addButton_;
  platform::ImageButton leftButton_;
  platform::Canvas canvas_;
  platform::ImageButton rightButton_;
  platform::TextField renameField_;
  Sheet* renamingSheet_ = nullptr;
  // The workbook the renamed sheet belongs to: a new or loaded workbook ends the renaming.
  const Workbook* renamingWorkbook_ = nullptr;
  std::string editText_;
  int scrollOffset_ = 0;
  int totalWidth_ = 0;
  std::unique_ptr<TabMenu> menu_;
};

}  // namespace tablyx
