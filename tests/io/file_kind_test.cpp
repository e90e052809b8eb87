/*
 * Checks how save-dialog filter indices, file paths and file kinds map onto each other: filters 0,
 * 1 and 2 stand for xlsx, csv and tsv, and an extension counts only as the final dot-suffix of the
 * last path component, in any letter case, and not when the dot starts the name.
 */
#include "io/file_kind.h"

#include <gtest/gtest.h>

namespace tablyx {
namespace {

// Each case pairs a path and a filter index with the path EnsureExtension must return: a path that
// already ends in the filter's extension, in any case, comes back unchanged, and any other path
// gets it appended, e.g. "Liste.csv" with filter 0 becomes "Liste.csv.xlsx".
TEST(EnsureExtension, AddsTheFiltersExtensionUnlessThePathHasItInAnyCase) {
  struct Case {
    const char* path;
    int filter;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\Daten\\Liste", 1, "C:\\Daten\\Liste.csv"},
      {"Liste.csv", 0, "Liste.csv.xlsx"},
      {"Liste.csv", 1, "Liste.csv"},
      {"LISTE.XLSX", 0, "LISTE.XLSX"},
      {"/home/a/Liste.Tsv", 2, "/home/a/Liste.Tsv"},
      {"Bericht", 1, "Bericht.csv"},
      {"/home/a/Bericht", 0, "/home/a/Bericht.xlsx"},
      // Not an extension: a dot that starts the name, or a space or folder after it.
      {".xlsx", 0, ".xlsx.xlsx"},
      {"/home/a/.xlsx", 0, "/home/a/.xlsx.xlsx"},
      {"Bericht.xlsx neu", 0, "Bericht.xlsx neu.xlsx"},
      {"ordner.xlsx/Bericht", 0, "ordner.xlsx/Bericht.xlsx"},
      {"ordner.xlsx\\Bericht", 0, "ordner.xlsx\\Bericht.xlsx"},
      {"Bericht.", 1, "Bericht..csv"},
      // A cancelled dialog: no path, no filter.
      {"", -1, ""},
      {"", 0, ""},
  };
  // A trailing dot is kept as it is, so "Bericht." with filter 1 gives "Bericht..csv".
  for (const Case& c : cases) {
    EXPECT_EQ(EnsureExtension(c.path, c.filter), c.expected) << c.path << " with filter " << c.filter;
  }
}

// A name that is only the extension, an unknown extension, or one followed by another suffix, as
// in "f.xlsx.bak", gives no kind.
TEST(FileKindOfPath, FollowsTheExtensionInAnyLetterCase) {
  struct Case {
    const char* path;
    std::optional<FileKind> kind;
  };
  const Case cases[] = {
      {"/tmp/a.xlsx", FileKind::Xlsx}, {"/tmp/A.XLSX", FileKind::Xlsx}, {"b.Csv", FileKind::Csv},
      {"c.TSV", FileKind::Tsv},        {"d.xls", std::nullopt},         {"e.txt", std::nullopt},
      {"csv", std::nullopt},           {"/tmp/.csv", std::nullopt},     {"f.xlsx.bak", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FileKindOfPath(c.path), c.kind) << c.path;
}

// Indices outside 0 to 2, including the -1 of a cancelled dialog, give no kind.
TEST(FileKindOfFilter, KnowsOnlyTheThreeFilters) {
  EXPECT_EQ(FileKindOfFilter(0), FileKind::Xlsx);
  EXPECT_EQ(FileKindOfFilter(1), FileKind::Csv);
  EXPECT_EQ(FileKindOfFilter(2), FileKind::Tsv);
  EXPECT_EQ(FileKindOfFilter(-1), std::nullopt);
  EXPECT_EQ(FileKindOfFilter(3), std::nullopt);
}

}  // namespace
}  // namespace tablyx
