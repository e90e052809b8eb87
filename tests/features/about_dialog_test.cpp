/*
 * Checks the about pages and the dialogs that show them. The page list pairs each title with its
 * licence text in a fixed order, the program's own page coming first, and each text must contain a
 * known phrase. Each click on the main window's about button opens a separate tool window, and a
 * closed window leaves the list of open ones.
 */
#include "features/about_dialog.h"

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/application.h"
#include "platform/testing/simulate.h"
#include "platform/window.h"

namespace tablyx {
namespace {

namespace sim = platform::simulate;

TEST(AboutPages, TheProgramsDisclaimerThenEveryLinkedLibrary) {
  const auto pages = AboutPages();
  struct Expected {
    const char* title;
    const char* phrase;
  };
  const Expected expected[] = {
      {"Tablyx", "THIS SOFTWARE IS PROVIDED BY THE AUTHOR"},
      {"expat XML parser", "Thai Open Source Software Center Ltd and Clark Cooper"},
      {"Qt", "GNU LESSER GENERAL PUBLIC LICENSE\n                       Version 3"},
      {"libarchive", "Tim Kientzle"},
      {"zlib", "Jean-loup Gailly and Mark Adler"},
      {"libpng", "PNG Reference Library License version 2"},
      {"libjpeg-turbo", "Independent JPEG Group"},
      {"libtiff", "Sam Leffler"},
      {"utf8proc", "Unicode, Inc."},
  };
  // The count is checked first, so the loop below never indexes past either array, and a page
  // added or dropped fails here rather than as a string mismatch.
  ASSERT_EQ(pages.size(), std::size(expected));
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].first, expected[i].title);
    EXPECT_NE(pages[i].second.find(expected[i].phrase), std::string::npos) << pages[i].first;
  }
  // A single paragraph in capitals, as the no-warranty paragraph stands.
  const std::string& disclaimer = pages[0].second;
  // Lowercase means only ASCII a to z in this check, so digits, punctuation and letters outside
  // ASCII pass.
  EXPECT_EQ(disclaimer.find('\n'), std::string::npos);
  EXPECT_GT(disclaimer.size(), 600u);
  for (char c : disclaimer) EXPECT_FALSE(c >= 'a' && c <= 'z');
}

TEST(AboutDialogs, EachClickOpensAWindowThatClosesOnItsOwn) {
  MainWindow main(false);
  ASSERT_TRUE(sim::ActivateWindow(main.GetWindowId()));
  auto& button = *main.GetControls().aboutButton;
  // Two press and release pairs make two clicks, and each is expected to open its own window.
  for (int i = 0; i < 2; ++i) {
    sim::MousePress(button, platform::MouseButton::Left, 8, 8);
    sim::MouseRelease(button, platform::MouseButton::Left, 8, 8);
  }
  platform::Application::ProcessEvents();
  auto open = main.GetAboutDialogs().OpenWindows();
  ASSERT_EQ(open.size(), 2u);
  // OpenWindows is compared by pointer, so the entry left after this close must be the very window
  // object that was second before.
  open[0]->Close();
  platform::Application::ProcessEvents();
  EXPECT_EQ(main.GetAboutDialogs().OpenWindows(), std::vector<platform::ToolWindow*>{open[1]});
  // A third opens beside the one still open.
  main.GetAboutDialogs().Open();
  EXPECT_EQ(main.GetAboutDialogs().OpenWindows().size(), 2u);
}

}  // namespace
}  // namespace tablyx
