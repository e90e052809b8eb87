/*
 * Tells the observer the sheet or workbook reports that there is unsaved work. When that observer
 * is null, nothing happens.
 */
#include "commands/change_notice.h"

#include "model/model_observer.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace tablyx {

void NoteUserChange(const Sheet& sheet) {
  if (ModelObserver* window = sheet.GetWindow()) window->WorkbookChanged();
}

void NoteUserChange(const Workbook& workbook) {
  if (ModelObserver* window = workbook.GetWindow()) window->WorkbookChanged();
}

}  // namespace tablyx
