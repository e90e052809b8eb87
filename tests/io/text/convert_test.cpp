/*
 * Runs the converter binary, whose path comes from the TABLYX_CONVERT macro, through the shell and
 * checks its exit status and standard error. One test converts CSV to TSV and back, with formats
 * chosen by extension in any case. The other maps each bad call to a status, 2 for the call
 * itself, 3 for the input and 4 for the output, and to a German message. It then checks that
 * nothing in the folder changed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/io/temp_dir.h"

namespace tablyx {
namespace {

struct RunResult {
  int status;
  std::string err;
};

// Runs the built converter with the arguments (each single-quoted).
RunResult Convert(const TempDir& dir, const std::vector<std::string>& arguments) {
  std::string command = "'" TABLYX_CONVERT "'";
  // Each argument is single-quoted so spaces and semicolons reach the program unsplit.
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  std::string errPath = dir.Path() + "/.stderr";
  // Standard error goes to a file in the test folder; standard output is dropped.
  command += " 2>'" + errPath + "' >/dev/null";
  int status = std::system(command.c_str());
  // A run ended by a signal gives status -1, which no case expects.
  RunResult run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(errPath)};
  std::remove(errPath.c_str());
  return run;
}

TEST(TablyxConvert, ConvertsBetweenCsvAndTsvByExtension) {
  TempDir dir;
  std::string in = dir.Write("in.CSV", "a;\"b;c\"\r\n=1+2;x\r\n");
  RunResult run = Convert(dir, {in, dir.File("out.Tsv")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The quoted field keeps its semicolon, the formula =1+2 is written as its value 3, and each
  // line ends in a separator and CRLF.
  EXPECT_EQ(ReadBytes(dir.File("out.Tsv")), "a\tb;c\t\r\n3\tx\t\r\n");

  // Reading the TSV yields a third, empty cell per line from its trailing tab, so the CSV written
  // back has three fields, each ended by ";".
  run = Convert(dir, {"--sheet", "1", dir.File("out.Tsv"), dir.File("back.csv")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File("back.csv")), "a;\"b;c\";;\r\n3;x;;\r\n");
}

TEST(TablyxConvert, FailsWithStatusAndGermanMessage) {
  TempDir dir;
  std::string in = dir.Write("in.csv", "1;2\r\n");
  std::string old = dir.Write("old.csv", "bleibt");
  std::filesystem::create_directory(dir.File("ordner.tsv"));
  ASSERT_EQ(mkfifo(dir.File("pipe.csv").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", dir.File("null.xlsx"));
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* message;
  } cases[] = {
      {"no arguments", {}, 2, "Aufruf:"},
      {"output missing", {in}, 2, "Ausgabedatei fehlt"},
      {"too many files", {in, dir.File("a.csv"), dir.File("b.csv")}, 2, "Zu viele"},
      {"unknown input format", {dir.File("in.txt"), dir.File("a.csv")}, 2, "Unbekanntes Format"},
      {"unknown output format", {in, dir.File("a.ods")}, 2, "Unbekanntes Format"},
      {"no extension", {in, dir.File("csv")}, 2, "Unbekanntes Format"},
      {"sheet number not a number", {"--sheet", "x", in, dir.File("a.csv")}, 2, "Tabellenblatts"},
      {"sheet number zero", {"--sheet=0", in, dir.File("a.csv")}, 2, "Tabellenblatts"},
      {"sheet number missing", {in, dir.File("a.csv"), "--sheet"}, 2, "fehlt"},
      {"no such sheet", {"--sheet", "2", in, dir.File("a.csv")}, 2, "kein Tabellenblatt 2"},
      {"unknown option", {"--schnell", in, dir.File("a.csv")}, 2, "Unbekannte Option"},
      {"input missing", {dir.File("fehlt.csv"), old}, 3, "nicht gefunden"},
      {"input is a folder", {dir.Path() + "/ordner.tsv", old}, 3, "kann nicht gelesen werden"},
      {"output folder missing", {in, dir.File("fehlt/a.csv")}, 4, "kann nicht geschrieben werden"},
      {"output is a folder", {in, dir.File("ordner.tsv")}, 4, "kann nicht geschrieben werden"},
      {"output is a pipe", {in, dir.File("pipe.csv")}, 4, "keine gewöhnliche Datei"},
      {"output links to a device", {in, dir.File("null.xlsx")}, 4, "keine gewöhnliche Datei"},
  };
  // Each case must fail with its own status and a message containing its text.
  for (const auto& c : cases) {
    RunResult run = Convert(dir, c.arguments);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
  }
  // No failing run may touch the existing file or leave output or temporary files behind.
  EXPECT_EQ(ReadBytes(old), "bleibt");
  EXPECT_EQ(dir.Listing(), "in.csv|null.xlsx|old.csv|ordner.tsv|pipe.csv");
  // The link to /dev/null must not have replaced the device.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace tablyx
