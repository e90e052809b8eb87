#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "model/model_observer.h"
#include "model/workbook.h"

namespace tablyx {

// Reads a workbook file into a new workbook named "Unbenannt" for the window.
// Gives none, with a German message naming the file and what is wrong with it
// in error, when the file cannot be opened, holds no workbook, is damaged
// (cut, encrypted, malformed or hostile parts) or does not fit in memory: a
// workbook read in part would pass for the whole. Contents that are well
// formed but not understood are left out.
[[nodiscard]] std::unique_ptr<Workbook> LoadXlsx(ModelObserver* window, const std::string& path,
                                                 std::string* error = nullptr);
// The same for a file that is already in memory.
[[nodiscard]] std::unique_ptr<Workbook> LoadXlsxFromMemory(ModelObserver* window, const void* data, size_t size,
                                                           std::string* error = nullptr);

}  // namespace tablyx
