#include "grid/dropped_pictures.h"

#include "commands/edit_commands.h"
#include "model/picture.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

// A drop may hand several paths in one entry, one per line.
std::vector<std::string> SplitLines(const std::vector<std::string>& paths) {
  std::vector<std::string> lines;
  for (const std::string& entry : paths) {
    size_t start = 0;
    while (start <= entry.size()) {
      size_t end = entry.find('\n', start);
      if (end == std::string::npos) end = entry.size();
      std::string line = entry.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) lines.push_back(std::move(line));
      start = end + 1;
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> PlaceDroppedPictures(Sheet& sheet, const std::vector<std::string>& paths, int canvasWidth,
                                              int canvasHeight) {
  std::vector<std::string> unreadable;
  for (const std::string& path : SplitLines(paths)) {
    // The one place where a dropped file is read and decoded.
    if (auto picture = Picture::FromFile(path, sheet, canvasWidth, canvasHeight))
      AddPicture(sheet, std::move(picture));
    else
      unreadable.push_back(path);
  }
  return unreadable;
}

std::string UnreadableImagesMessage(const std::vector<std::string>& paths) {
  if (paths.size() == 1) return "Die Datei \"" + paths.front() + "\" ist kein lesbares Bild und wurde nicht eingefügt.";
  std::string message = "Diese Dateien sind keine lesbaren Bilder und wurden nicht eingefügt:";
  for (const std::string& path : paths) message += "\n" + path;
  return message;
}

}  // namespace tablyx
