/*
 * Helpers for the xlsx tests that build a package in memory and load it, save a Workbook to a
 * temporary folder and read its zip entries back, or save and reload it through a real file. Every
 * helper reports a failed load or save with the error message as a non-fatal expectation and still
 * returns, so a caller gets null or whatever entries could be read. ShownAt and CellAt differ in
 * that ShownAt only looks cells up, while CellAt reaches a cell through GetRow and GetCell.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "io/xlsx/xlsx_reader.h"
#include "io/xlsx/xlsx_writer.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "tests/io/temp_dir.h"
#include "tests/io/xlsx/zip_builder.h"
#include "tests/io/xlsx/zip_entries.h"

namespace tablyx::testing {

// Takes the column before the row, although GetRow is called with the row first. Tests use it to
// write into cells of a fresh sheet.
inline Cell& CellAt(Sheet& sheet, int32_t column, int32_t row) { return sheet.GetRow(row).GetCell(column); }

inline std::string ShownAt(const Sheet& sheet, int32_t column, int32_t row) {
  const Cell* cell = sheet.FindCell(column, row);
  return cell ? std::string(cell->GetDisplayText()) : "<none>";
}

inline std::unique_ptr<Workbook> LoadZip(const std::string& zip) {
  std::string error;
  // A null observer, so no window is told of changes made while loading.
  auto workbook = LoadXlsxFromMemory(nullptr, zip.data(), zip.size(), &error);
  EXPECT_TRUE(workbook) << error;
  return workbook;
}

// A package with one sheet of the given sheetData, and shared strings and
// styles when given.
inline std::unique_ptr<Workbook> LoadOneSheet(const std::string& sheetData, const std::string& strings = "",
                                              const std::string& styles = "") {
  // Shared strings are wrapped in sst. Neither that part nor styles is added when its argument is
  // empty.
  std::vector<std::pair<std::string, std::string>> entries{{"xl/worksheets/sheet1.xml", SheetXml(sheetData)}};
  if (!strings.empty()) entries.push_back({"xl/sharedStrings.xml", "<sst>" + strings + "</sst>"});
  if (!styles.empty()) entries.push_back({"xl/styles.xml", styles});
  return LoadZip(BuildZip(entries));
}

// Saves the workbook into the folder and gives the package's entries.
inline std::vector<ZipEntry> SaveEntries(const Workbook& workbook, const TempDir& dir,
                                         const std::string& name = "book.xlsx") {
  std::string error;
  // The package is read back from the same path even when the save failed, so a failure shows both
  // here and in what the caller finds.
  EXPECT_TRUE(SaveXlsx(workbook, dir.File(name), &error)) << error;
  return ReadZipEntries(dir.File(name));
}

// Saves and loads again.
inline std::unique_ptr<Workbook> RoundTrip(const Workbook& workbook) {
  TempDir dir;
  std::string error;
  EXPECT_TRUE(SaveXlsx(workbook, dir.File("book.xlsx"), &error)) << error;
  auto loaded = LoadXlsx(nullptr, dir.File("book.xlsx"), &error);
  EXPECT_TRUE(loaded) << error;
  return loaded;
}

}  // namespace tablyx::testing
