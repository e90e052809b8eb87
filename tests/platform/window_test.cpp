/*
 * Checks Window and TextField through the toolkit: titles and resize notices, closing that first
 * asks onCloseRequested, and shortcuts that take keys before the focused control. It also checks
 * that a text field reports only user edits, Return and the loss of focus. Input goes through
 * simulated keys and typing, after the window is activated and the focus is set and settled with
 * ProcessEvents.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/testing/simulate.h"
#include "platform/text_field.h"

namespace tablyx::platform {
namespace {

namespace sim = simulate;

TEST(WindowTest, TitleSizeAndResizeNotices) {
  Window window("Mappe \u00c4 - Tablyx 0.16", 500, 400);
  EXPECT_EQ(window.Title(), "Mappe \u00c4 - Tablyx 0.16");
  std::vector<std::pair<int, int>> sizes;
  window.onResized = [&](int w, int h) { sizes.emplace_back(w, h); };
  window.Resize(300, 200);
  // Resizing to the current size sends no second notice, so sizes holds one entry.
  window.Resize(300, 200);  // no change, no notice
  EXPECT_EQ(window.ClientWidth(), 300);
  EXPECT_EQ(window.ClientHeight(), 200);
  window.SetTitle("Neu");
  EXPECT_EQ(window.Title(), "Neu");
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{300, 200}}));
}

TEST(WindowTest, CloseAsksFirst) {
  Window window("Fenster", 200, 100);
  ASSERT_TRUE(sim::ActivateWindow(window));
  int asked = 0;
  bool allow = false;
  // onCloseRequested runs on every Close: false keeps the window, true lets it close, and both
  // calls are counted.
  window.onCloseRequested = [&] {
    ++asked;
    return allow;
  };
  window.Close();
  Application::ProcessEvents();
  EXPECT_EQ(asked, 1);
  allow = true;
  window.Close();
  Application::ProcessEvents();
  EXPECT_EQ(asked, 2);
}

// The window's shortcuts come before the focused control, the text field
// included; everything else reaches the control.
TEST(WindowTest, ShortcutsWinOverTheFocusedControl) {
  Window window("Fenster", 400, 300);
  Canvas canvas(window, 0, 40, 400, 200);
  TextField field(window, 40, 20, 200, 20, nullptr);
  std::vector<int> commands;
  window.onShortcut = [&](int command) { commands.push_back(command); };
  // Each shortcut maps a key text to a command number, which onShortcut receives.
  window.AddShortcut("Return", 0);
  window.AddShortcut("Ctrl+V", 2);
  window.AddShortcut("Delete", 5);
  ASSERT_TRUE(sim::ActivateWindow(window));

  field.SetFocus();
  Application::ProcessEvents();
  sim::TypeText(window, "abc");
  sim::PressKeys(window, "Left");
  sim::PressKeys(window, "Delete");
  sim::PressKeys(window, "Ctrl+V");
  sim::PressKeys(window, "Return");
  // Delete, Ctrl+V and Return went to the shortcuts instead of the field, so its text is unchanged
  // and the commands arrive in key order.
  EXPECT_EQ(field.Text(), "abc");  // Delete removed no character, Ctrl+V pasted nothing
  EXPECT_EQ(commands, (std::vector<int>{5, 2, 0}));

  commands.clear();
  std::vector<Key> keysUp;
  canvas.onKeyUp = [&](Key key, int) { keysUp.push_back(key); };
  canvas.SetFocus();
  Application::ProcessEvents();
  // With the canvas focused, Return still fires command 0 first.
  sim::PressKeys(window, "Return");
  EXPECT_EQ(commands, (std::vector<int>{0}));
  // The key's release still reaches the grid, which acts on key up.
  EXPECT_EQ(keysUp, (std::vector<Key>{Key::Return}));
}

TEST(TextFieldTest, OnlyTheUserEditsAndTheFocusLossIsTold) {
  Window window("Fenster", 400, 300);
  Canvas canvas(window, 0, 40, 400, 200);
  TextField field(window, 40, 20, 200, 20, nullptr);
  std::vector<std::string> edits;
  int lost = 0, returns = 0;
  field.onTextEdited = [&](const std::string& text) { edits.push_back(text); };
  field.onFocusLost = [&] { ++lost; };
  field.onReturn = [&] { ++returns; };
  // SetText does not count as an edit, so onTextEdited stays silent.
  field.SetText("=SUMME(A1)");
  EXPECT_TRUE(edits.empty());
  EXPECT_EQ(field.Text(), "=SUMME(A1)");

  ASSERT_TRUE(sim::ActivateWindow(window));
  field.SetFocus();
  Application::ProcessEvents();
  // Selecting all first makes the typed letter replace the text, so the single edit reports just
  // ü.
  field.SelectAll();
  sim::TypeText(window, "\u00fc");
  EXPECT_EQ(edits, (std::vector<std::string>{"\u00fc"}));
  sim::PressKeys(window, "Return");
  EXPECT_EQ(returns, 1);
  // Moving the focus to the canvas must call onFocusLost once.
  canvas.SetFocus();
  Application::ProcessEvents();
  EXPECT_EQ(lost, 1);
}

TEST(TextFieldTest, LongTextsAreKeptWhole) {
  Window window("Fenster", 400, 300);
  TextField field(window, 0, 0, 100, 20, nullptr);
  // All 100000 characters must come back, with nothing cut off.
  const std::string text(100000, 'x');
  field.SetText(text);
  EXPECT_EQ(field.Text().size(), text.size());
}

}  // namespace
}  // namespace tablyx::platform
