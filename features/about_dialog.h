#pragma once

#include <memory>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "platform/tool_window.h"

namespace tablyx {

inline constexpr std::string_view kHomePage = "https://tablyx.example.org/";

// The pages of the about window's tab panel: the program's own disclaimer
// first, then each library's licence.
std::vector<std::pair<std::string, std::string>> AboutPages();

// The about window: name and version, author, notice, home page link and the
// licence pages. Each click on the about button opens another one; each
// closes on its own "OK" or close box.
class AboutDialogs {
 public:
  explicit AboutDialogs(platform::Window& owner) : owner_(owner) {}
  platform::ToolWindow& Open();
  // The windows still open, oldest first.
  std::vector<platform::ToolWindow*> OpenWindows() const;

 private:
  platform::Window& owner_;
  std::vector<std::unique_ptr<platform::ToolWindow>> windows_;
};

}  // namespace tablyx
