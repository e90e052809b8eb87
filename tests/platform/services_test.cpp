// Dialogs, clipboard, fonts and the screen: the services around the windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/font.h"
#include "platform/window.h"

namespace tablyx::platform {
namespace {

// Gives a fixed answer to each dialog and keeps the last question and message text, so a test can
// tell its answers from the toolkit's.
class AnsweringDialogs : public Dialogs {
 public:
  std::optional<ChosenFile> OpenFile(Window&, const std::string&, const std::string&,
                                     const std::vector<FileFilter>&) override {
    return ChosenFile{"/tmp/a.csv", 1};
  }
  std::optional<ChosenFile> SaveFile(Window&, const std::string&, const std::string&,
                                     const std::vector<FileFilter>&) override {
    return std::nullopt;
  }
  Answer YesNo(Window&, const std::string&, const std::string& text) override {
    asked = text;
    return Answer::Yes;
  }
  Answer YesNoCancel(Window&, const std::string&, const std::string&) override {
    return Answer::Cancel;
  }
  void Message(Window&, const std::string&, const std::string& text) override { told = text; }
  // Flipping the lowest bit makes the returned colour differ from the one shown.
  std::optional<Colour> ChooseColour(Window&, Colour initial) override { return initial ^ 1; }
  std::string asked, told;
};

TEST(DialogsTest, TestsCanAnswerEveryQuestion) {
  Window window("Fenster", 100, 100);
  // The current dialogs are saved first, so the test can check that SetDialogs(nullptr) restores
  // them.
  Dialogs& toolkit = GetDialogs();
  AnsweringDialogs answering;
  SetDialogs(&answering);
  EXPECT_EQ(&GetDialogs(), &answering);
  EXPECT_EQ(GetDialogs().OpenFile(window, "Öffnen", "", {})->filterIndex, 1);
  EXPECT_EQ(GetDialogs().YesNo(window, "Tablyx", "Überschreiben?"), Answer::Yes);
  GetDialogs().Message(window, "Tablyx", "Datei fehlt");
  EXPECT_EQ(answering.asked, "Überschreiben?");
  EXPECT_EQ(answering.told, "Datei fehlt");
  SetDialogs(nullptr);
  EXPECT_EQ(&GetDialogs(), &toolkit);
}

// Clipboard text must round-trip with tabs, CR LF and non-ASCII letters intact. Each SetText gives
// exactly one onChanged once events are processed.
TEST(ClipboardTest, TextRoundTripWithOneNoticePerChange) {
  Clipboard clipboard;
  int notices = 0;
  clipboard.onChanged = [&] { ++notices; };
  ASSERT_TRUE(clipboard.SetText("1\t2\r\nä\t=A1"));
  Application::ProcessEvents();
  EXPECT_EQ(clipboard.Text(), "1\t2\r\nä\t=A1");
  EXPECT_EQ(notices, 1);
  ASSERT_TRUE(clipboard.SetText("x"));
  Application::ProcessEvents();
  EXPECT_EQ(notices, 2);
}

TEST(FontTest, InstalledFamiliesAreUniqueAndSortedWithoutCase) {
  const std::vector<std::string> families = InstalledFontFamilies();
  ASSERT_FALSE(families.empty());
  // The cast to unsigned char keeps tolower defined for the bytes of non-ASCII names.
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // Each neighbouring pair must be in case-insensitive order and must differ, which rules out
  // duplicates.
  for (size_t i = 1; i < families.size(); ++i) {
    EXPECT_LE(lower(families[i - 1]), lower(families[i])) << families[i];
    EXPECT_NE(families[i - 1], families[i]);
  }
  // No family name may contain '@'.
  for (const std::string& family : families) EXPECT_EQ(family.find('@'), std::string::npos);
  // "Arial" comes from these through fontconfig.
  EXPECT_NE(std::find(families.begin(), families.end(), "Liberation Sans"), families.end());
}

TEST(ScreenTest, WorkAreaAndClockAreSane) {
  const Rect area = ScreenWorkArea();
  EXPECT_GT(area.width, 0);
  EXPECT_GT(area.height, 0);
  // Two readings taken in a row must never go backwards.
  const double a = ClockSeconds(), b = ClockSeconds();
  EXPECT_LE(a, b);
  EXPECT_GT(Application::DevicePixelRatio(), 0);
}

}  // namespace
}  // namespace tablyx::platform
