#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tablyx::platform {

class Window;
class ToolWindowPrivate;

// A small non-modal window over the main window (find, about): labels, one
// text field, push buttons, a hyperlink and a tab panel of read-only texts,
// placed at the logical pixels given.
class ToolWindow {
 public:
  ToolWindow(Window& owner, std::string_view title, int width, int height);
  ~ToolWindow();
  ToolWindow(const ToolWindow&) = delete;
  ToolWindow& operator=(const ToolWindow&) = delete;

  void AddLabel(std::string_view text, int x, int y, int width, int height);
  // Returns the field's number for FieldText. Return in the field calls
  // onReturn (the window's default action), not the owner's shortcut.
  int AddTextField(int x, int y, int width, int height, std::function<void()> onReturn = nullptr);
  std::string FieldText(int field) const;
  void SetFieldText(int field, std::string_view text);
  // Gives the field the keyboard focus (once the window is shown).
  void FocusField(int field);
  void AddButton(std::string_view text, int x, int y, int width, int height,
                 std::function<void()> onClick);
  void AddHyperlink(std::string_view text, std::string_view url, int x, int y, int width,
                    int height);
  // A tab panel; each page holds one read-only multi-line text.
  void AddTabPanel(const std::vector<std::pair<std::string, std::string>>& pages, int x, int y,
                   int width, int height);
  // Shows the window (restored if minimised), raised and active.
  void Show();
  void Close();
  bool IsOpen() const;
  std::function<void()> onClosed;

  ToolWindowPrivate& Private() const { return *d_; }

 private:
  std::unique_ptr<ToolWindowPrivate> d_;
};

}  // namespace tablyx::platform
