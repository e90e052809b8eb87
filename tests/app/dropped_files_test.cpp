// Files dropped on the real grid canvas of the main window: pictures for the
// images, one message naming the others, through the dialogs tests can answer.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/testing/simulate.h"
#include "tests/io/temp_dir.h"
#include "tests/platform/scripted_dialogs.h"

namespace tablyx {
namespace {

TEST(DroppedFilesTest, ImagesBecomePicturesAndTheRestIsNamed) {
  testing_support::ScriptedDialogs dialogs;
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
}

}  // namespace
}  // namespace tablyx
