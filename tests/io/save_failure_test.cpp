/*
 * Runs the same two failing saves through the CSV, TSV and XLSX writers: one into a folder that
 * does not exist, one onto a path taken by a folder. Each writer is wrapped in a lambda of one
 * signature, so the loop treats them alike. Each gets its own TempDir, so its Listing shows only
 * what that writer left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "io/text/csv_tsv.h"
#include "io/xlsx/xlsx_writer.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/workbook.h"
#include "tests/io/temp_dir.h"

namespace tablyx {
namespace {

// A save that cannot be made reports it, names the file, and leaves nothing
// behind: no temporary file, and the folder in the way of the target stays.
TEST(SaveFailure, IsReportedAndLeavesTheTargetAsItWas) {
  using Save = std::function<bool(const Workbook&, const std::string&, std::string*)>;
  struct Writer {
    const char* extension;
    Save save;
  };
  const Writer writers[] = {
      {"csv", [](const Workbook& w, const std::string& p, std::string* e) { return SaveCsv(w.GetSheet(0), p, e); }},
      {"tsv", [](const Workbook& w, const std::string& p, std::string* e) { return SaveTsv(w.GetSheet(0), p, e); }},
      {"xlsx", [](const Workbook& w, const std::string& p, std::string* e) { return SaveXlsx(w, p, e); }},
  };
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.extension);
    TempDir dir;
    Workbook workbook("Unbenannt");
    // One cell in row 1 gives each writer something to write.
    workbook.GetActiveSheet().GetRow(1).GetCell(0).SetContent("neu");
    const std::string name = std::string("mappe.") + writer.extension;
    std::string error;

    // The message must name the missing folder together with the file name, and nothing may be
    // created.
    EXPECT_FALSE(writer.save(workbook, dir.File("fehlt/" + name), &error));
    EXPECT_NE(error.find("fehlt/" + name), std::string::npos) << error;
    EXPECT_EQ(dir.Listing(), "");

    std::filesystem::create_directory(dir.File(name));
    error.clear();
    EXPECT_FALSE(writer.save(workbook, dir.File(name), &error));
    EXPECT_FALSE(error.empty());
    // The folder in the way is kept, with no temporary file beside it.
    EXPECT_TRUE(std::filesystem::is_directory(dir.File(name)));
    EXPECT_EQ(dir.Listing(), name);
  }
}

}  // namespace
}  // namespace tablyx
