/*
 * Drives a Canvas through simulated keys, typing, mouse, wheel, focus changes, drops and resizing,
 * and checks which callbacks fire, in what order and with what values. The fixture wires every
 * canvas callback to Log, which appends one readable line per event to events. Each test then
 * compares that list with the lines it expects. Tests that need keyboard input call Focus first,
 * which activates the window, moves the focus to the canvas and discards the events this produced.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/testing/simulate.h"
#include "platform/text_field.h"
#include "platform/window.h"

namespace tablyx::platform {
namespace {

namespace sim = simulate;

// A window with one canvas that writes down every event it hears.
class CanvasTest : public testing::Test {
 protected:
  // The canvas is 200 by 100, which gives the bounds that the mouse test clamps to.
  CanvasTest() : window("Leinwand", 400, 300), canvas(window, 10, 20, 200, 100) {
    canvas.onCharacter = [this](const std::string& c) { Log("char " + c); };
    canvas.onKeyDown = [this](Key key, int mods) { Log("down " + Name(key, mods)); };
    canvas.onKeyUp = [this](Key key, int mods) { Log("up " + Name(key, mods)); };
    canvas.onMouseDown = [this](MouseButton b, int x, int y) { Log(At("press", b, x, y)); };
    // Moves carry no button, so they are logged as Left to share At, which adds no marker for
    // Left.
    canvas.onMouseMove = [this](int x, int y) { Log(At("move", MouseButton::Left, x, y)); };
    canvas.onMouseUp = [this](MouseButton b, int x, int y) { Log(At("release", b, x, y)); };
    canvas.onDoubleClick = [this](int x, int y) { Log(At("double", MouseButton::Left, x, y)); };
    canvas.onWheel = [this](int steps) { Log("wheel " + std::to_string(steps)); };
    canvas.onHorizontalWheel = [this](int steps) { Log("hwheel " + std::to_string(steps)); };
    canvas.onFocusLost = [this] { Log("focus lost"); };
  }

  void Log(const std::string& line) { events.push_back(line); }
  static std::string Name(Key key, int mods) {
    // Indexed by the Key value, so the names must stay in the enum's order. Modifiers add "+Shift"
    // and then "+Ctrl", giving for example "down Left+Shift".
    static const char* names[] = {"Left",   "Right",  "Up",       "Down", "Backspace", "Escape", "Tab",
                                  "Return", "Delete", "PageUp", "PageDown", "Home", "Other"};
    return names[static_cast<int>(key)] + std::string(mods & kShift ? "+Shift" : "") +
           (mods & kControl ? "+Ctrl" : "");
  }
  static std::string At(const char* what, MouseButton b, int x, int y) {
    return std::string(what) + (b == MouseButton::Right ? " right " : " ") + std::to_string(x) +
           "," + std::to_string(y);
  }
  // ProcessEvents lets the focus change settle before HasFocus is checked. Clearing events then
  // drops whatever the focus change logged, so tests see only their own input.
  void Focus() {
    ASSERT_TRUE(sim::ActivateWindow(window));
    canvas.SetFocus();
    Application::ProcessEvents();
    ASSERT_TRUE(canvas.HasFocus());
    events.clear();
  }

  Window window;
  Canvas canvas;
  std::vector<std::string> events;
};

TEST_F(CanvasTest, KeysArriveAsDownCharacterAndUp) {
  Focus();
  struct Case {
    const char* keys;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a", {"down Other", "char a", "up Other"}},
      {"Return", {"down Return", "up Return"}},
      {"Tab", {"down Tab", "up Tab"}},  // the focus stays: Tab belongs to the grid
      {"Escape", {"down Escape", "up Escape"}},
      {"Backspace", {"down Backspace", "up Backspace"}},
      {"Left", {"down Left", "up Left"}},
      {"Delete", {"down Delete", "up Delete"}},
      {"PgDown", {"down PageDown", "up PageDown"}},
      {"Home", {"down Home", "up Home"}},
  };
  // Each key must give its down and up events, with a character event only for printable keys such
  // as "a". The focus must stay on the canvas after every key, Tab included.
  for (const Case& c : cases) {
    events.clear();
    sim::PressKeys(window, c.keys);
    EXPECT_EQ(events, c.expected) << c.keys;
    EXPECT_TRUE(canvas.HasFocus()) << c.keys;
  }
}

TEST_F(CanvasTest, TypedTextArrivesOneCharacterAtATime) {
  Focus();
  // The input mixes a sign, a non-ASCII letter, a digit and a control byte.
  sim::TypeText(window, "=ä1\x01");
  std::vector<std::string> characters;
  // Keeps only the character events and strips the five-letter "char " prefix.
  for (const std::string& e : events)
    if (e.rfind("char ", 0) == 0) characters.push_back(e.substr(5));
  // A control character (Ctrl+A gives one) never arrives as typed text.
  EXPECT_EQ(characters, (std::vector<std::string>{"=", "ä", "1"}));
}

TEST_F(CanvasTest, MousePositionsAreCanvasPixelsClampedWhileCaptured) {
  sim::MousePress(canvas, MouseButton::Left, 5, 7);
  // While the left button is held, positions outside the canvas clamp to its edge pixels, 0..199
  // by 0..99. So -30,500 becomes 0,99 and 250,-4 becomes 199,0, and the release at 1000,1000 is
  // clamped too.
  sim::MouseMove(canvas, -30, 500);
  sim::MouseMove(canvas, 250, -4);
  sim::MouseMove(canvas, 199, 99);
  sim::MouseRelease(canvas, MouseButton::Left, 1000, 1000);
  sim::MousePress(canvas, MouseButton::Right, 3, 4);
  // The right press after the release is logged with its "right" marker and its unclamped 3,4.
  EXPECT_EQ(events, (std::vector<std::string>{"press 5,7", "move 0,99", "move 199,0",
                                              "move 199,99", "release 199,99",
                                              "press right 3,4"}));
}

TEST_F(CanvasTest, DoubleClickAndWheels) {
  sim::DoubleClick(canvas, 12, 13);
  // Only the presence of the double line is checked, so other events logged around it do not
  // matter.
  EXPECT_NE(std::find(events.begin(), events.end(), "double 12,13"), events.end());
  events.clear();
  // Wheel takes vertical then horizontal steps. Each nonzero axis goes to its own callback with
  // its sign kept.
  sim::Wheel(canvas, 1, 0);
  sim::Wheel(canvas, -2, 0);
  sim::Wheel(canvas, 0, 1);
  sim::Wheel(canvas, 0, -3);
  EXPECT_EQ(events, (std::vector<std::string>{"wheel 1", "wheel -2", "hwheel 1", "hwheel -3"}));
}

TEST_F(CanvasTest, LosingTheFocusIsTold) {
  // The field exists before Focus runs, so moving the focus to it is the only event left to log.
  TextField field(window, 0, 150, 100, 20, nullptr);
  Focus();
  field.SetFocus();
  Application::ProcessEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"focus lost"}));
}

TEST_F(CanvasTest, DroppedFilesArriveAsPathsOnlyWhenAccepted) {
  std::vector<std::string> dropped;
  // Drops are ignored until SetAcceptsDrops(true). After that, onFilesDropped gets every path in
  // order, with spaces and non-ASCII letters unchanged.
  canvas.onFilesDropped = [&](const std::vector<std::string>& paths) { dropped = paths; };
  sim::DropFiles(canvas, {"/tmp/a.png"});
  EXPECT_TRUE(dropped.empty());
  canvas.SetAcceptsDrops(true);
  sim::DropFiles(canvas, {"/tmp/a.png", "/tmp/Bild ä.jpg"});
  EXPECT_EQ(dropped, (std::vector<std::string>{"/tmp/a.png", "/tmp/Bild ä.jpg"}));
}

TEST_F(CanvasTest, SurfaceFollowsTheCanvasSize) {
  EXPECT_EQ(canvas.Surface().Width(), 200);
  EXPECT_EQ(canvas.Surface().Height(), 100);
  std::vector<std::pair<int, int>> sizes;
  canvas.onResized = [&](int w, int h) { sizes.emplace_back(w, h); };
  // A zero height is allowed: the surface follows to 50 by 0, and drawing on it does nothing.
  canvas.SetGeometry(0, 0, 50, 0);
  EXPECT_EQ(canvas.Surface().Width(), 50);
  EXPECT_EQ(canvas.Surface().Height(), 0);
  canvas.Surface().Box(0, 0, 10, 10, 0);  // nothing to draw on, no failure
  // A negative width is stored as 0, and onResized reports the stored size, so sizes ends with
  // 0,30.
  canvas.SetGeometry(1, 2, -5, 30);
  EXPECT_EQ(canvas.Width(), 0);
  EXPECT_EQ(canvas.Height(), 30);
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{50, 0}, {0, 30}}));
  // Repainting a canvas of zero width must not fail either.
  canvas.Update();
}

}  // namespace
}  // namespace tablyx::platform
