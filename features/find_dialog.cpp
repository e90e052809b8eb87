#include "features/find_dialog.h"

#include "app/main_window.h"
#include "commands/find_next.h"
#include "grid/grid_input.h"
#include "model/range.h"
#include "model/sheet.h"

namespace tablyx {

FindDialog::FindDialog(MainWindow& main) : main_(main), window_(main.GetWindowId(), "Suchen", 300, 90) {
  window_.AddLabel("Suchen:", 10, 10, 280, 20);
  field_ = window_.AddTextField(10, 30, 280, 20, [this] { FindNext(); });
  window_.AddButton("N\u00e4chster", 190, 60, 100, 20, [this] { FindNext(); });
}

void FindDialog::Show() {
  window_.Show();
  window_.FocusField(field_);
}

void FindDialog::FindNext() {
  const Sheet& sheet = main_.GetActiveSheet();
  const Range& selection = sheet.GetSelection();
  const auto found =
      tablyx::FindNext(sheet, selection.GetFirstColumn(), selection.GetFirstRow(), window_.FieldText(field_));
  if (found) main_.GetGrid().Input().GoTo(found->column, found->row);
}

void ShowFindDialog(MainWindow& main) {
  if (!main.findDialog) {
    main.findDialog = std::make_unique<FindDialog>(main);
    main.findDialog->GetWindow().onClosed = [&main] { main.findDialog.reset(); };
  }
  main.findDialog->Show();
}

}  // namespace tablyx
