#pragma once

#include <string>

namespace tablyx {

class Workbook;

// Writes the whole workbook, all sheets in tab order, as an .xlsx package.
// The file at path is replaced only when everything was written; on failure
// it is left as it was, the result is false and error (when given) says why.
[[nodiscard]] bool SaveXlsx(const Workbook& workbook, const std::string& path, std::string* error = nullptr);

}  // namespace tablyx
