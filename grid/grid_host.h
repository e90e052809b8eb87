#pragma once

#include <string_view>

namespace tablyx {

class Workbook;
class Range;

// What the grid needs from the window that holds it. The main window
// implements it; tests implement it with a few fields.
class GridHost {
 public:
  virtual ~GridHost() = default;
  virtual Workbook& GetWorkbook() = 0;
  // The block last copied, drawn with a marquee; none when nothing is copied.
  virtual const Range* GetCopySource() const = 0;
  // The block of the active sheet's sort and filter view, framed in green;
  // none while the sheet has no filter.
  virtual const Range* GetFilterBlock() const { return nullptr; }
  // The formula bar shows the active cell's content after every selection change.
  virtual void ShowInFormulaBar(std::string_view text) = 0;
  // The summary box shows the selection's sum and count.
  virtual void ShowSummary(double sum, long long count) = 0;
  // A click on a filter arrow: the sort and filter popup for that column, with
  // the offsets of the click from the arrow.
  virtual void OpenFilterPopup(int column, int offsetX, int offsetY) = 0;
  // A German message naming what went wrong (e.g. a dropped file that is no image).
  virtual void TellUser(std::string_view message) = 0;
};

}  // namespace tablyx
