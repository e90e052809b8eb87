#pragma once

#include <string>

namespace tablyx {

class Workbook;

// Our sheets have no last column or row; other programs stop at column XFD
// and row 1,048,576 and drop what lies beyond. We still save those cells.
// The warning for the user when a workbook has any, naming the first sheet
// that does; "" when all cells fit.
std::string CellsBeyondOtherProgramsWarning(const Workbook& workbook);

}  // namespace tablyx
