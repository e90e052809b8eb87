#pragma once

#include <string>
#include <vector>

namespace tablyx {

class Sheet;

// Dropped files become pictures at the top-left cell of the view, shrunk to
// the visible cell area. The names of the files that are no readable
// image are returned; the others are placed all the same.
std::vector<std::string> PlaceDroppedPictures(Sheet& sheet, const std::vector<std::string>& paths, int canvasWidth,
                                              int canvasHeight);

// The German message naming the files that could not be placed.
std::string UnreadableImagesMessage(const std::vector<std::string>& paths);

}  // namespace tablyx
