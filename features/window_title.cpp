/*
 * Cuts the name after its last slash or backslash, so both kinds of path give the file name.
 */
#include "features/window_title.h"

namespace tablyx {

std::string WindowTitle(std::string_view workbookName) {
  const size_t slash = workbookName.find_last_of("/\\");
  const std::string_view file =
      slash == std::string_view::npos ? workbookName : workbookName.substr(slash + 1);
  return std::string(file) + std::string(kTitleSuffix);
}

}  // namespace tablyx
