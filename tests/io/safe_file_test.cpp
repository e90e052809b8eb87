/*
 * Tests SafeFileWriter, used as Open, then Append or Repeat, then Commit or Discard. It must
 * refuse targets that are no regular file, naming the path and the reason in the error, and write
 * through symbolic links while leaving the links in place. When a signal ends the process mid-save
 * it must remove its temporary file. It may change signal handlers only between Open and Commit or
 * Discard. Expected reasons are matched as German substrings.
 */
#include "io/safe_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/io/temp_dir.h"

namespace tablyx {
namespace {

namespace fs = std::filesystem;

// Opens, appends one short text and commits; returns false at the first step that fails, with
// error filled by that step.
bool Save(const std::string& path, std::string* error) {
  SafeFileWriter out;
  if (!out.Open(path, error)) return false;
  out.Append("neu");
  return out.Commit(error);
}

TEST(SafeFile, RefusesToReplaceWhatIsNoRegularFile) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.File("pipe.csv").c_str(), 0600), 0);
  fs::create_symlink(dir.File("pipe.csv"), dir.File("zur-pipe.csv"));
  fs::create_symlink("/dev/null", dir.File("null.csv"));
  // Two links pointing at each other: resolving either never ends, so the save must fail with a
  // loop error.
  fs::create_symlink(dir.File("schleife-b.csv"), dir.File("schleife-a.csv"));
  fs::create_symlink(dir.File("schleife-a.csv"), dir.File("schleife-b.csv"));
  fs::create_directory(dir.File("ordner.csv"));
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"pipe.csv", "keine gewöhnliche Datei"},
      {"zur-pipe.csv", "keine gewöhnliche Datei"},
      {"null.csv", "keine gewöhnliche Datei"},
      {"schleife-a.csv", "Zu viele Ebenen symbolischer Verknüpfungen"},
      {"ordner.csv", "Ist ein Verzeichnis"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Save(dir.File(c.name), &error)) << c.name;
    EXPECT_NE(error.find(dir.File(c.name)), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // After every refusal the pipe, the links, the device and the folder are still what they were,
  // and no temporary file remains.
  EXPECT_TRUE(fs::is_fifo(dir.File("pipe.csv")));
  EXPECT_TRUE(fs::is_symlink(dir.File("zur-pipe.csv")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(dir.File("null.csv")));
  EXPECT_TRUE(fs::is_directory(dir.File("ordner.csv")));
  EXPECT_EQ(dir.Listing(), "null.csv|ordner.csv|pipe.csv|schleife-a.csv|schleife-b.csv|zur-pipe.csv");
}

TEST(SafeFile, FollowsLinksAndKeepsThem) {
  TempDir dir;
  fs::create_directory(dir.File("unter"));
  // A link to a file not made yet, relative to the link's folder.
  fs::create_symlink("unter/ziel.csv", dir.File("neu.csv"));
  // A chain of two links to an existing file.
  dir.Write("unter/alt.csv", "alt");
  // A relative target resolved against unter, so the chain runs zur-kette.csv, unter/kette.csv,
  // unter/alt.csv.
  fs::create_symlink("alt.csv", dir.File("unter/kette.csv"));
  fs::create_symlink(dir.File("unter/kette.csv"), dir.File("zur-kette.csv"));

  for (const char* name : {"neu.csv", "zur-kette.csv"}) {
    std::string error;
    EXPECT_TRUE(Save(dir.File(name), &error)) << name << ": " << error;
    // The name saved to stays a link, and the new bytes land in the final target.
    EXPECT_TRUE(fs::is_symlink(dir.File(name))) << name;
    EXPECT_EQ(ReadBytes(dir.File(name)), "neu") << name;
  }
  EXPECT_EQ(ReadBytes(dir.File("unter/ziel.csv")), "neu");
  EXPECT_EQ(ReadBytes(dir.File("unter/alt.csv")), "neu");
  EXPECT_TRUE(fs::is_symlink(dir.File("unter/kette.csv")));
  // No temporary file and no replaced link are left.
  EXPECT_EQ(dir.Listing(), "neu.csv|unter|zur-kette.csv");
}

TEST(SafeFile, AnInterruptedSaveRemovesItsTemporaryFile) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    TempDir dir;
    std::string path = dir.Write("alt.csv", "alt");
    // The save runs in a child, so the signal ends only that process.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SafeFileWriter out;
      if (!out.Open(path)) _exit(1);
      out.Repeat("Zeile;\r\n", 1000000);  // megabytes, partly on disk already
      raise(signal);
      _exit(2);  // not reached: the signal ends the process
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have died of the signal it raised, not exited, and still have removed its
    // temporary file.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "signal " << signal << ", status " << status;
    // Only the old file is left, with its content untouched.
    EXPECT_EQ(dir.Listing(), "alt.csv") << "signal " << signal;
    EXPECT_EQ(ReadBytes(path), "alt");
  }
}

TEST(SafeFile, InterruptsAreLeftAsTheyWereOutsideASave) {
  struct sigaction before {}, during {}, after {};
  sigaction(SIGTERM, nullptr, &before);
  TempDir dir;
  SafeFileWriter out;
  ASSERT_TRUE(out.Open(dir.File("a.csv")));
  sigaction(SIGTERM, nullptr, &during);
  // Open installs its own SIGTERM handler, and Commit must restore the one from before.
  EXPECT_NE(during.sa_handler, before.sa_handler);
  ASSERT_TRUE(out.Commit());
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);

  // A signal the process ignores stays ignored while saving.
  signal(SIGHUP, SIG_IGN);
  ASSERT_TRUE(out.Open(dir.File("b.csv")));
  sigaction(SIGHUP, nullptr, &during);
  EXPECT_EQ(during.sa_handler, SIG_IGN);
  // Discard ends the save without creating b.csv.
  out.Discard();
  signal(SIGHUP, SIG_DFL);
  EXPECT_EQ(dir.Listing(), "a.csv");
}

}  // namespace
}  // namespace tablyx
