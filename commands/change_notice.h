#pragma once

namespace tablyx {

class Sheet;
class Workbook;

// Every command that changes a workbook for the user says so here, once per
// change, so that its window knows there is work that is not saved yet.
// Readers and tests that fill a workbook directly do not count.
void NoteUserChange(const Sheet& sheet);
void NoteUserChange(const Workbook& workbook);

}  // namespace tablyx
