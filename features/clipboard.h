#pragma once

namespace tablyx {

class MainWindow;
class Range;
class Sheet;
class Workbook;

// Ctrl+C: the selection goes to the clipboard as tab-separated text and is
// remembered as the copy source, framed by the marquee. When the clipboard
// cannot be written nothing is remembered, so a later paste never takes a
// block the clipboard does not hold.
void CopySelection(MainWindow& window);

// Ctrl+V at the active cell: the copied block with moved formulas while the
// copy is current, else the clipboard's text. Nothing happens while a cell
// is being edited or another control (the formula bar) has the focus.
void PasteAtActiveCell(MainWindow& window);

// The sheet a copy source was taken from, or none when that sheet is no
// longer in the workbook; the sheet is only looked at once it is known to
// be there.
Sheet* CopiedSheet(const Workbook& workbook, const Range& copySource);

}  // namespace tablyx
