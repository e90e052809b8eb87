/*
 * Connects the find window's text field and its button to one search. The search starts from the
 * top-left cell of the active sheet's selection. When a cell is found, the grid's input handler
 * moves the selection there.
 */
#include "features/find_dialog.h"

#include "commands/find_next.h"
#include "grid/grid_host.h"
#include "grid/grid_input.h"
#include "grid/grid_view.h"
#include "model/range.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {

FindDialog::FindDialog(GridHost& host, GridView& grid, platform::Window& owner)
    : host_(host), grid_(grid), window_(owner, "Suchen", 300, 90) {
  window_.AddLabel("Suchen:", 10, 10, 280, 20);
  field_ = window_.AddTextField(10, 30, 280, 20, [this] { FindNext(); });
  window_.AddButton("N\u00e4chster", 190, 60, 100, 20, [this] { FindNext(); });
}

void FindDialog::Show() {
  window_.Show();
  window_.FocusField(field_);
}

void FindDialog::FindNext() {
  const Sheet& sheet = host_.GetWorkbook().GetActiveSheet();
  const Range& selection = sheet.GetSelection();
  const auto found =
      tablyx::FindNext(sheet, selection.GetFirstColumn(), selection.GetFirstRow(), window_.FieldText(field_));
  // When nothing is found, the selection stays where it was.
  if (found) grid_.Input().GoTo(found->column, found->row);
}

}  // namespace tablyx
