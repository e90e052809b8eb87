#pragma once

#include <memory>

namespace tablyx {

class Workbook;

// What the file commands need of the window whose workbook they load and save.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  virtual Workbook& GetWorkbook() = 0;
  // Stores an in-cell edit still open, so that what the user typed is part
  // of what gets saved or counted as unsaved work.
  virtual void FinishEditing() = 0;
  // Makes workbook the window's and releases the previous one: the grid is
  // fully repainted, the tab bar redrawn and the copied block forgotten.
  virtual void ReplaceWorkbook(std::unique_ptr<Workbook> workbook) = 0;
};

}  // namespace tablyx
