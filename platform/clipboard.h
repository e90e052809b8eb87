#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tablyx::platform {

// The system clipboard as Unicode text, with one notice per change of its
// content (our own writes included).
class Clipboard {
 public:
  Clipboard();
  ~Clipboard();
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;
  std::string Text() const;
  [[nodiscard]] bool SetText(std::string_view utf8);
  std::function<void()> onChanged;

 private:
  struct Listener;
  Listener* listener_;
};

}  // namespace tablyx::platform
