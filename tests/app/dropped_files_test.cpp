// Files dropped on the real grid canvas of the main window: pictures for the
// images, one message naming the others, through the dialogs tests can answer.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/dialogs.h"
#include "platform/testing/simulate.h"
#include "tests/io/temp_dir.h"

namespace tablyx {
namespace {

class RecordingDialogs : public platform::Dialogs {
 public:
  std::optional<platform::ChosenFile> OpenFile(platform::Window&, const std::string&,
                                               const std::string&,
                                               const std::vector<platform::FileFilter>&) override {
    return std::nullopt;
  }
  std::optional<platform::ChosenFile> SaveFile(platform::Window&, const std::string&,
                                               const std::string&,
                                               const std::vector<platform::FileFilter>&) override {
    return std::nullopt;
  }
  platform::Answer YesNo(platform::Window&, const std::string&, const std::string&) override {
    return platform::Answer::No;
  }
  platform::Answer YesNoCancel(platform::Window&, const std::string&,
                               const std::string&) override {
    return platform::Answer::Cancel;
  }
  void Message(platform::Window&, const std::string& title, const std::string& text) override {
    messages.push_back(title + ": " + text);
  }
  std::optional<platform::Colour> ChooseColour(platform::Window&, platform::Colour) override {
    return std::nullopt;
  }
  std::vector<std::string> messages;
};

TEST(DroppedFilesTest, ImagesBecomePicturesAndTheRestIsNamed) {
  RecordingDialogs dialogs;
  platform::SetDialogs(&dialogs);
  {
    MainWindow main(false);
    TempDir dir;
    const std::string text = dir.Write("notiz.txt", "keine Grafik");
    const std::string icon = std::string(TABLYX_FIXTURES) + "/../../resources/bold.png";

    platform::simulate::DropFiles(main.GetGrid().GetCanvas(), {icon, text});
    EXPECT_EQ(main.GetActiveSheet().GetPictures().size(), 1u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].rfind("Tablyx: ", 0), 0u);
    EXPECT_NE(dialogs.messages[0].find("notiz.txt"), std::string::npos);
  }
  platform::SetDialogs(nullptr);
}

}  // namespace
}  // namespace tablyx
