/*
 * Interns font descriptions and builds the default style. GetFont returns one record per face,
 * size and flags, creating it under a lock on first request and never freeing it, so styles can
 * compare fonts by pointer.
 */
#include "model/cell_style.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tablyx {

const FontSpec* GetFont(std::string_view face, int size, int flags) {
  // Records are never freed, so every style may point at them for good.
  static std::mutex mutex;
  static auto* cache = new std::unordered_map<std::string, std::unique_ptr<FontSpec>>();
  std::string key;
  key.reserve(face.size() + 16);
  // For example, face Arial, size 10 and flags 256 give the key "Arial_10_256".
  key.append(face).append("_").append(std::to_string(size)).append("_").append(std::to_string(flags));
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = (*cache)[key];
  if (!slot) slot = std::make_unique<FontSpec>(FontSpec{std::string(face), size, flags});
  return slot.get();
}

const FontSpec* DefaultFont() {
  static const FontSpec* font = GetFont("Arial", 10, 0);
  return font;
}

CellStyle NewStyle() { return CellStyle{}; }

const CellStyle& DefaultStyle() {
  static const CellStyle style = NewStyle();
  return style;
}

}  // namespace tablyx
