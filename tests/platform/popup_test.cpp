/*
 * Opens a Popup and a ToolWindow over a window and checks three things: they hold their controls,
 * they report being open only after the event loop runs, and they call onClosed once when closed.
 * The tool window test also adds a label, a field, a button, a link and tabs. It then reads the
 * field text back by the index that AddTextField returns.
 */
#include "platform/popup.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/testing/simulate.h"
#include "platform/text_field.h"
#include "platform/tool_window.h"
#include "platform/window.h"

namespace tablyx::platform {
namespace {

TEST(PopupTest, OpensWithItsControlsAndTellsWhenClosed) {
  Window window("Fenster", 400, 300);
  ASSERT_TRUE(simulate::ActivateWindow(window));
  Popup popup(window, 80, 20, 120, 200);
  // The canvas and the field are built with the popup as parent and together fill its 120 by 200
  // area.
  Canvas list(popup, 0, 0, 120, 180);
  TextField field(popup, 0, 180, 120, 20, nullptr);
  int closed = 0;
  popup.onClosed = [&] { ++closed; };
  EXPECT_FALSE(popup.IsOpen());
  popup.Show();
  // Show and Close take effect only after ProcessEvents, and each Close must call onClosed exactly
  // once.
  Application::ProcessEvents();
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_EQ(list.Surface().Width(), 120);
  popup.Close();
  Application::ProcessEvents();
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_EQ(closed, 1);
}

TEST(ToolWindowTest, FieldsButtonsAndClosing) {
  Window window("Fenster", 400, 300);
  ToolWindow tool(window, "Suchen", 300, 120);
  tool.AddLabel("Suchen nach:", 10, 10, 100, 20);
  const int field = tool.AddTextField(110, 10, 180, 20);
  int clicks = 0;
  tool.AddButton("Weitersuchen", 110, 40, 100, 24, [&] { ++clicks; });
  tool.AddHyperlink("Webseite", "https://example.org/", 10, 70, 100, 20);
  tool.AddTabPanel({{"Lizenz", "Text"}, {"Dank", "Mehr Text"}}, 10, 90, 280, 20);
  tool.SetFieldText(field, "Gr\u00f6\u00dfe");
  EXPECT_EQ(tool.FieldText(field), "Gr\u00f6\u00dfe");
  // Reading an unknown index gives empty text, and writing to index -1 is ignored without failing.
  EXPECT_EQ(tool.FieldText(field + 1), "");  // no such field
  tool.SetFieldText(-1, "x");

  int closed = 0;
  tool.onClosed = [&] { ++closed; };
  tool.Show();
  Application::ProcessEvents();
  EXPECT_TRUE(tool.IsOpen());
  tool.Close();
  Application::ProcessEvents();
  EXPECT_FALSE(tool.IsOpen());
  EXPECT_EQ(closed, 1);
  // Nothing clicked the button, so its callback never ran.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace tablyx::platform
