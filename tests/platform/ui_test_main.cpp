// The window tests share one toolkit application, drawn offscreen unless a
// display is asked for, so they run on machines without a screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/dialogs.h"

namespace {

// A modal dialog that no test answers would wait forever offscreen: fail the
// test and answer as a user who backs out.
class UnexpectedDialogs : public tablyx::platform::Dialogs {
 public:
  std::optional<tablyx::platform::ChosenFile> OpenFile(tablyx::platform::Window&, const std::string& title,
                                                      const std::string&,
                                                      const std::vector<tablyx::platform::FileFilter>&) override {
    ADD_FAILURE() << "unexpected file dialog: " << title;
    return std::nullopt;
  }
  std::optional<tablyx::platform::ChosenFile> SaveFile(tablyx::platform::Window&, const std::string& title,
                                                      const std::string&,
                                                      const std::vector<tablyx::platform::FileFilter>&) override {
    ADD_FAILURE() << "unexpected file dialog: " << title;
    return std::nullopt;
  }
  tablyx::platform::Answer YesNo(tablyx::platform::Window&, const std::string&, const std::string& text) override {
    ADD_FAILURE() << "unexpected question: " << text;
    return tablyx::platform::Answer::No;
  }
  tablyx::platform::Answer YesNoCancel(tablyx::platform::Window&, const std::string&,
                                       const std::string& text) override {
    ADD_FAILURE() << "unexpected question: " << text;
    return tablyx::platform::Answer::Cancel;
  }
  void Message(tablyx::platform::Window&, const std::string&, const std::string& text) override {
    ADD_FAILURE() << "unexpected message: " << text;
  }
  std::optional<tablyx::platform::Colour> ChooseColour(tablyx::platform::Window&, tablyx::platform::Colour) override {
    ADD_FAILURE() << "unexpected colour chooser";
    return std::nullopt;
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  tablyx::platform::Application application(argc, argv);
  UnexpectedDialogs unexpected;
  tablyx::platform::SetFallbackDialogs(&unexpected);
  return RUN_ALL_TESTS();
}
