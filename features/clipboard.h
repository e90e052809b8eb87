#pragma once

#include <memory>

namespace tablyx::platform {
class Clipboard;
}  // namespace tablyx::platform

namespace tablyx {

class GridHost;
class GridView;
class Range;
class Sheet;
class Workbook;

// Copy and paste of cells between the grid and the system clipboard, and the
// copy source: the block last copied, framed by the marquee while it is current.
class CellClipboard {
 public:
  CellClipboard(GridHost& host, GridView& grid, platform::Clipboard& clipboard);
  ~CellClipboard();
  CellClipboard(const CellClipboard&) = delete;
  CellClipboard& operator=(const CellClipboard&) = delete;

  // Ctrl+C: the selection goes to the clipboard as tab-separated text and is
  // remembered as the copy source, framed by the marquee. When the clipboard
  // cannot be written nothing is remembered, so a later paste never takes a
  // block the clipboard does not hold.
  void Copy();
  // Ctrl+V at the active cell: the copied block with moved formulas while the
  // copy is current, else the clipboard's text. Nothing happens while a cell
  // is being edited or another control (the formula bar) has the focus.
  void Paste();

  // The block last copied; none when nothing is copied.
  const Range* Source() const { return source_.get(); }
  // Makes source the copy source, as a copy does.
  void Remember(std::unique_ptr<Range> source);
  // Drops the copy source, or only one taken from sheet: called before that
  // sheet is deleted or the workbook replaced, so no paste reads a released sheet.
  void Forget(const Sheet* sheet = nullptr);

  // The next change notice is our own write, so it keeps the copy marquee.
  void ExpectOwnChange() { ownChange_ = true; }
  bool ExpectsOwnChange() const { return ownChange_; }
  // The clipboard's change notice: another program's change ends the copy.
  void ClipboardChanged();

 private:
  GridHost& host_;
  GridView& grid_;
  platform::Clipboard& clipboard_;
  std::unique_ptr<Range> source_;
  // Set by Copy just before it writes the clipboard, so that its own change
  // notice keeps the copy marquee.
  bool ownChange_ = false;
};

// The sheet a copy source was taken from, or none when that sheet is no
// longer in the workbook; the sheet is only looked at once it is known to
// be there.
Sheet* CopiedSheet(const Workbook& workbook, const Range& copySource);

}  // namespace tablyx
