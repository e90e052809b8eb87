/*
 * Gives each test a unique folder under the system temporary directory, made by mkdtemp and
 * removed with its contents on destruction. It also has helpers to build paths in it, write files
 * and list the names it holds. ReadBytes reads a whole file in binary.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>
#include <algorithm>

namespace tablyx {

// A fresh folder for one test's files, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tablyx-test-XXXXXX").string();
    // mkdtemp fills in the pattern in place, so it needs the writable buffer of a std::string.
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ignored;
    // Errors are swallowed so the destructor never throws.
    std::filesystem::remove_all(path_, ignored);
  }
  // Not copyable: a copy would remove the same folder twice.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  const std::string& Path() const { return path_; }

  std::string Write(std::string_view name, std::string_view bytes) const {
    std::string path = File(name);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // The names in the folder, sorted, joined by "|".
  std::string Listing() const {
    std::string names;
    std::vector<std::string> all;
    // filename() drops the folder, and sorting makes the result independent of directory order,
    // e.g. "a.csv|b.csv".
    for (const auto& entry : std::filesystem::directory_iterator(path_)) all.push_back(entry.path().filename());
    std::sort(all.begin(), all.end());
    for (const auto& name : all) names += (names.empty() ? "" : "|") + name;
    return names;
  }

 private:
  std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tablyx
