/*
 * Turns dropped file paths into pictures on a sheet and words the message for those that failed.
 * PlaceDroppedPictures splits each entry into lines, reads every line with ReadImageFile and
 * passes the decoded image, bytes and name to Picture::Create together with the cell area's size.
 * Paths that cannot be read are collected in order and returned for UnreadableImagesMessage.
 */
#include "grid/dropped_pictures.h"

#include "commands/edit_commands.h"
#include "grid/grid_metrics.h"
#include "io/image/image_file.h"
#include "model/picture.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

// A drop may hand several paths in one entry, one per line.
std::vector<std::string> SplitLines(const std::vector<std::string>& paths) {
  std::vector<std::string> lines;
  for (const std::string& entry : paths) {
    size_t start = 0;
    // The loop also runs with start equal to the size, but that empty tail is skipped: "a\nb"
    // gives "a" and "b", and "a\n" gives only "a".
    while (start <= entry.size()) {
      size_t end = entry.find('\n', start);
      if (end == std::string::npos) end = entry.size();
      std::string line = entry.substr(start, end - start);
      // Removes the carriage return left by CRLF line ends.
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
    std::optional<ImageFile> file = ReadImageFile(path);
    if (!file) {
      unreadable.push_back(path);
      continue;
    }
    // The cell area is the canvas less the row header width and the column header height.
    const double areaWidth = static_cast<double>(canvasWidth) - sheet.GetHeaderWidth();
    const double areaHeight = static_cast<double>(canvasHeight) - kColumnHeaderHeight;
    AddPicture(sheet, Picture::Create(std::move(file->image), std::move(file->bytes), std::move(file->name), sheet,
                                      areaWidth, areaHeight));
  }
  return unreadable;
}

std::string UnreadableImagesMessage(const std::vector<std::string>& paths) {
  // Exactly one path gets a sentence naming it; any other count gets a heading plus one line per
  // path, and an empty list gives the heading alone.
  if (paths.size() == 1) return "Die Datei \"" + paths.front() + "\" ist kein lesbares Bild und wurde nicht eingefügt.";
  std::string message = "Diese Dateien sind keine lesbaren Bilder und wurden nicht eingefügt:";
  for (const std::string& path : paths) message += "\n" + path;
  return message;
}

}  // namespace tablyx
