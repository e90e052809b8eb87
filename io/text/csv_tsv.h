#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "io/text/text_writer.h"

namespace tablyx {

class ModelObserver;
class Sheet;
class Workbook;

// Reads a ";"-separated UTF-8 file into a new workbook named path, with one
// sheet whose cells hold the fields as if typed. None, with a German message
// in error, when the file cannot be read.
[[nodiscard]] std::unique_ptr<Workbook> LoadCsv(ModelObserver* window, const std::string& path,
                                                std::string* error = nullptr);
// The same for a tab-separated file.
[[nodiscard]] std::unique_ptr<Workbook> LoadTsv(ModelObserver* window, const std::string& path,
                                                std::string* error = nullptr);

// Writes the shown text of every cell of sheet to path as ";"-separated
// UTF-8, replacing the file only when everything was written. False, with a
// German message in error, when it cannot be written.
[[nodiscard]] bool SaveCsv(const Sheet& sheet, const std::string& path, std::string* error = nullptr);
// The same as tab-separated text.
[[nodiscard]] bool SaveTsv(const Sheet& sheet, const std::string& path, std::string* error = nullptr);

}  // namespace tablyx
