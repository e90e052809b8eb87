// New, open and save on the real main window, with the file dialogs and
// questions answered by the test: formats by filter, the overwrite question,
// failures told with everything left as it was, and the question before
// unsaved work is dropped.
#include "features/file_commands.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <filesystem>

#include "app/main_window.h"
#include "commands/edit_commands.h"
#include "model/cell.h"
#include "platform/application.h"
#include "platform/testing/simulate.h"
#include "tests/io/temp_dir.h"
#include "tests/platform/scripted_dialogs.h"

namespace tablyx {
namespace {

namespace sim = platform::simulate;
using testing_support::ScriptedDialogs;
using platform::Answer;
using platform::ChosenFile;

// The scripted dialogs log each file dialog in this form: its kind, title, start name and the
// filters in order. The filter index a test chooses counts from 0 in this order, hence kXlsx, kCsv
// and kTsv are 0, 1 and 2.
constexpr const char* kSaveDialog =
    "save \"Save File\" \"\" Microsoft Excel (*.xlsx)|*.xlsx Comma Separated Values (*.csv)|*.csv "
    "Tabstop Separated Values (*.tsv)|*.tsv";
constexpr const char* kOpenDialog =
    "open \"Load File\" \"\" Microsoft Excel (*.xlsx)|*.xlsx Comma Separated Values (*.csv)|*.csv "
    "Tabstop Separated Values (*.tsv)|*.tsv";
constexpr int kXlsx = 0, kCsv = 1, kTsv = 2;

class FileCommandsTest : public testing::Test {
 protected:
  // Counts the onClosed calls so the close tests can tell whether the window really ended.
  FileCommandsTest() : main(false) { main.onClosed = [this] { ++closed; }; }

  FileCommands& Files() { return main.GetFiles(); }
  Workbook& Book() { return main.GetWorkbook(); }
  Sheet& Active() { return main.GetActiveSheet(); }
  std::string Title() { return main.GetWindowId().Title(); }
  // Returns the display text, not the content, so a formula cell reads as its value and an absent
  // cell as empty.
  std::string Text(int32_t column, int32_t row) {
    const Cell* cell = Active().FindCell(column, row);
    return cell ? std::string(cell->GetDisplayText()) : "";
  }
  // A change as the user makes it, through the commands.
  void Type(int32_t column, int32_t row, std::string_view text) {
    // A direct Cell::SetContent does not count as unsaved work. The load-failure test sets A1 that
    // way and then loads without any question being asked.
    SetCellContent(Active().GetRow(row).GetCell(column), text);
  }
  // Queues the path and filter index the next file dialog returns. With nothing queued the dialog
  // comes back cancelled, which the first test relies on.
  void WillChoose(const std::string& path, int filter) { dialogs.files.push_back(ChosenFile{path, filter}); }
  void Click(platform::ImageButton& button) {
    sim::MousePress(button, platform::MouseButton::Left, 8, 8);
    sim::MouseRelease(button, platform::MouseButton::Left, 8, 8);
  }
  // The state a failed or cancelled command must leave alone.
  struct Kept {
    Workbook* workbook;
    std::string name, title, a1;
  };
  Kept Now() { return {&Book(), Book().GetName(), Title(), Text(0, 1)}; }
  // Comparing the pointer also catches a workbook replaced by one with the same name and text.
  void ExpectKept(const Kept& before) {
    EXPECT_EQ(&Book(), before.workbook);
    EXPECT_EQ(Book().GetName(), before.name);
    EXPECT_EQ(Title(), before.title);
    EXPECT_EQ(Text(0, 1), before.a1);
  }

  ScriptedDialogs dialogs;
  TempDir dir;
  MainWindow main;
  int closed = 0;
};

// An ASSERT inside a void helper returns only from the helper, so the calling test goes on after a
// failure here.
void Activate(MainWindow& window) {
  ASSERT_TRUE(sim::ActivateWindow(window.GetWindowId()));
  platform::Application::ProcessEvents();
}

// Dark pixels in A1 of the grid, where a left-aligned text is drawn.
int DarkPixelsInA1(MainWindow& window) {
  const platform::Image& image = window.GetGrid().GetCanvas().Surface();
  int dark = 0;
  // Counts the pixels in x 42 to 99 and y 20 to 33 whose red, green and blue sum below 240. Black
  // text sums to 0 and white to 765, so an empty A1 gives 0.
  for (int y = 20; y < 34; ++y) {
    for (int x = 42; x < 100; ++x) {
      const platform::Colour c = image.PixelAt(x, y);
      if ((c & 0xff) + ((c >> 8) & 0xff) + ((c >> 16) & 0xff) < 240) ++dark;
    }
  }
  return dark;
}

// The save click finds no queued file, so its dialog is cancelled. Open then asks about the typed
// work, is answered No, and its dialog is cancelled too. Both dialogs appear, yet nothing changes,
// no message comes and no file is written.
TEST_F(FileCommandsTest, CancellingEitherDialogChangesNothing) {
  Activate(main);
  Type(0, 1, "bleibt");
  const Kept before = Now();
  Click(*main.GetControls().saveButton);
  ExpectKept(before);
  dialogs.yesNoCancel.push_back(Answer::No);  // drop the typed work, then cancel the open dialog
  Click(*main.GetControls().openButton);
  ExpectKept(before);
  EXPECT_EQ(dialogs.fileDialogs, (std::vector<std::string>{kSaveDialog, kOpenDialog}));
  EXPECT_EQ(dialogs.messages.size(), 0u);
  EXPECT_EQ(dir.Listing(), "");
}

// Two sheets, with the second active and holding zweites and =1+2. The CSV holds only the active
// sheet's display values, separated by semicolons with a trailing one and ended by CRLF. The name
// typed without an extension gains .csv, which becomes the workbook name and the start of the
// title.
TEST_F(FileCommandsTest, SavingBerichtWithTheCsvFilterWritesTheActiveSheetAndNamesTheWindow) {
  Type(0, 1, "erstes");
  Sheet& second = Book().AddSheet();
  Book().SetActiveSheet(&second);
  Type(0, 1, "zweites");
  Type(1, 1, "=1+2");
  WillChoose(dir.File("Bericht"), kCsv);
  EXPECT_TRUE(Files().Save());
  EXPECT_EQ(dir.Listing(), "Bericht.csv");
  EXPECT_EQ(ReadBytes(dir.File("Bericht.csv")), "zweites;3;\r\n");
  EXPECT_EQ(Title(), "Bericht.csv - Tablyx 0.16");
  EXPECT_EQ(Book().GetName(), dir.File("Bericht.csv"));
  EXPECT_FALSE(Files().HasUnsavedWork());
  // A fresh path raises no overwrite question.
  EXPECT_TRUE(dialogs.asked.empty());
}

// An edit still open is committed by the save: the TSV holds its text followed by a tab, and the
// sheet leaves edit mode.
TEST_F(FileCommandsTest, AnOpenInCellEditIsSavedWithTheRest) {
  Active().BeginEdit("noch offen");
  WillChoose(dir.File("Notiz.tsv"), kTsv);
  EXPECT_TRUE(Files().Save());
  EXPECT_EQ(ReadBytes(dir.File("Notiz.tsv")), "noch offen\t\r\n");
  EXPECT_FALSE(Active().IsEditing());
}

// The first overwrite question is answered No. Save returns false, the file keeps its old bytes
// and the work stays unsaved. The same file is then chosen without its extension, the question
// comes again once .csv is added, and Yes replaces the file.
TEST_F(FileCommandsTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  dir.Write("Liste.csv", "alt\r\n");
  Type(0, 1, "neu");
  const Kept before = Now();

  WillChoose(dir.File("Liste.csv"), kCsv);
  dialogs.yesNo.push_back(Answer::No);
  EXPECT_FALSE(Files().Save());
  EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"Override File?: File Liste.csv already exists. Override?"}));
  EXPECT_EQ(ReadBytes(dir.File("Liste.csv")), "alt\r\n");
  ExpectKept(before);
  EXPECT_TRUE(Files().HasUnsavedWork());

  WillChoose(dir.File("Liste"), kCsv);
  dialogs.yesNo.push_back(Answer::Yes);
  EXPECT_TRUE(Files().Save());
  EXPECT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(ReadBytes(dir.File("Liste.csv")), "neu;\r\n");
  EXPECT_EQ(Title(), "Liste.csv - Tablyx 0.16");
  EXPECT_EQ(dir.Listing(), "Liste.csv");
}

// Six failing loads. Each must give exactly one message naming the file with the extension its
// filter adds, and must leave the workbook, name, title and A1 as they were. The cases are missing
// files, text in an .xlsx, bytes that do not load, a directory, and a name typed under another
// filter.
TEST_F(FileCommandsTest, AFileThatCannotBeLoadedIsToldAndTheWorkbookStays) {
  std::filesystem::create_directory(dir.File("ordner.csv"));
  dir.Write("daten.xlsx", "a;b\r\n");
  dir.Write("kaputt.xlsx", std::string("PK\x03\x04\x14\x00\x00\x00", 8) + "nichts weiter");
  dir.Write("Liste.csv", "a;b\r\n");
  struct Case {
    const char* typed;
    int filter;
    const char* named;  // the file the message must name
  };
  const Case cases[] = {
      {"fehlt.xlsx", kXlsx, "fehlt.xlsx"},
      {"fehlt", kCsv, "fehlt.csv"},
      {"daten.xlsx", kXlsx, "daten.xlsx"},
      {"kaputt.xlsx", kXlsx, "kaputt.xlsx"},
      {"ordner.csv", kCsv, "ordner.csv"},
      // Typed with the first filter still chosen: the workbook file beside it does not exist.
      {"Liste.csv", kXlsx, "Liste.csv.xlsx"},
  };
  // Set directly, not through Type, so no unsaved-work question comes before each load.
  Active().GetRow(1).GetCell(0).SetContent("bleibt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Kept before = Now();
    // Cleared per case, so the size check counts only this load's message.
    dialogs.messages.clear();
    WillChoose(dir.File(c.typed), c.filter);
    Files().Load();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // rfind with position 0 only matches at the start, so this checks the message begins with the
    // prefix.
    EXPECT_EQ(dialogs.messages[0].rfind("Tablyx: Die Datei „", 0), 0u) << dialogs.messages[0];
    EXPECT_NE(dialogs.messages[0].find(std::string(c.named) + "“"), std::string::npos) << dialogs.messages[0];
    ExpectKept(before);
  }
  EXPECT_TRUE(dialogs.asked.empty());
}

// A save into a missing directory fails with a message naming the path with .xlsx added, and
// nothing is written.
TEST_F(FileCommandsTest, AFailedSaveIsToldAndTheOldFileSurvives) {
  Type(0, 1, "neu");
  const Kept before = Now();
  WillChoose(dir.File("fehlt/Bericht"), kXlsx);
  EXPECT_FALSE(Files().Save());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("fehlt/Bericht.xlsx"), std::string::npos) << dialogs.messages[0];
  ExpectKept(before);
  EXPECT_EQ(dir.Listing(), "");

  // A file too big for the limit fails half-way, as on a full disk.
  dir.Write("Bericht.csv", "alt\r\n");
  Sheet& sheet = Active();
  // Rows 2 to 1999 with 100 characters each make roughly 200 KB of CSV, well over the 64 KiB limit
  // set below.
  for (int32_t row = 2; row < 2000; ++row) sheet.GetRow(row).GetCell(0).SetContent(std::string(100, 'x'));
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit limit = old;
  limit.rlim_cur = 64 * 1024;
  // SIGXFSZ is ignored so that going past RLIMIT_FSIZE makes the write fail with an error instead
  // of ending the process. The limit and the handler are restored right after the save, before any
  // assertion could return early.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  WillChoose(dir.File("Bericht.csv"), kCsv);
  // Yes to the overwrite question, so the save really starts writing over Bericht.csv.
  dialogs.yesNo.push_back(Answer::Yes);
  const bool saved = Files().Save();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[1].find("Bericht.csv"), std::string::npos) << dialogs.messages[1];
  // The old bytes and a listing with one entry show that the failed write changed the file neither
  // in place nor by leaving a file beside it.
  EXPECT_EQ(ReadBytes(dir.File("Bericht.csv")), "alt\r\n");
  EXPECT_EQ(dir.Listing(), "Bericht.csv");
  ExpectKept(before);
  EXPECT_TRUE(Files().HasUnsavedWork());
}

// Typing 7 and Return through the grid writes A1 and counts as unsaved work.
TEST_F(FileCommandsTest, TypingIntoTheGridIsUnsavedWork) {
  Activate(main);
  EXPECT_FALSE(Files().HasUnsavedWork());
  sim::TypeText(main.GetWindowId(), "7");
  sim::PressKeys(main.GetWindowId(), "Return");
  EXPECT_EQ(Text(0, 1), "7");
  EXPECT_TRUE(Files().HasUnsavedWork());
}

// Each of New, Load and window Close asks once about unsaved work. Yes saves through a save dialog
// and then goes on, No goes on without saving, and Cancel stops. Yes followed by a cancelled save
// dialog stops like Cancel.
TEST(UnsavedWork, NewLoadAndCloseAskFirst) {
  enum class Action { New, Load, Close };
  struct Case {
    Action action;
    Answer answer;
    bool saveCancelled;  // "Ja", but the save dialog is cancelled
  };
  const Case cases[] = {
      {Action::New, Answer::Yes, false},   {Action::New, Answer::No, false},   {Action::New, Answer::Cancel, false},
      {Action::Load, Answer::Yes, false},  {Action::Load, Answer::No, false},  {Action::Load, Answer::Cancel, false},
      {Action::Close, Answer::Yes, false}, {Action::Close, Answer::No, false}, {Action::Close, Answer::Cancel, false},
      {Action::New, Answer::Yes, true},    {Action::Close, Answer::Yes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << static_cast<int>(c.action) << ", answer "
                                    << static_cast<int>(c.answer) << (c.saveCancelled ? ", save cancelled" : ""));
    ScriptedDialogs dialogs;
    TempDir dir;
    MainWindow window(false);
    int closed = 0;
    window.onClosed = [&] { ++closed; };
    // A second file that Load opens once the question is answered.
    const std::string other = dir.Write("andere.csv", "geladen\r\n");
    SetCellContent(window.GetActiveSheet().GetRow(1).GetCell(0), "Arbeit");

    dialogs.yesNoCancel.push_back(c.answer);
    // The queue follows the order in which the dialogs come up: the save path for Yes first, then
    // the open path that Load needs.
    if (c.answer == Answer::Yes) {
      // nullopt makes the save dialog come back cancelled.
      dialogs.files.push_back(c.saveCancelled ? std::nullopt
                                              : std::optional<ChosenFile>(ChosenFile{dir.File("Sicherung"), kXlsx}));
    }
    if (c.action == Action::Load) dialogs.files.push_back(ChosenFile{other, kCsv});
    switch (c.action) {
      case Action::New: window.NewWorkbook(); break;
      case Action::Load: window.GetFiles().Load(); break;
      case Action::Close:
        window.GetWindowId().Close();
        platform::Application::ProcessEvents();
        break;
    }
    EXPECT_EQ(dialogs.asked,
              (std::vector<std::string>{"Tablyx: Die Änderungen an „Unbenannt“ wurden nicht gespeichert. Jetzt speichern?"}));
    // For example, New with Yes and a cancelled save gives saved false and goesOn false, so A1
    // still shows Arbeit.
    const bool saved = c.answer == Answer::Yes && !c.saveCancelled;
    EXPECT_EQ(std::filesystem::exists(dir.File("Sicherung.xlsx")), saved);
    const bool goesOn = c.answer == Answer::No || saved;
    const Cell* a1 = window.GetActiveSheet().FindCell(0, 1);
    const std::string shown = a1 ? std::string(a1->GetDisplayText()) : "";
    switch (c.action) {
      case Action::New: EXPECT_EQ(shown, goesOn ? "" : "Arbeit"); break;
      case Action::Load: EXPECT_EQ(shown, goesOn ? "geladen" : "Arbeit"); break;
      case Action::Close: EXPECT_EQ(closed, goesOn ? 1 : 0); break;
    }
    // Closing with "Nein" ends the window with its work unsaved.
    const bool replaced = goesOn && c.action != Action::Close;
    // New with No replaces the workbook, so nothing is left unsaved. Any Cancel keeps the work
    // unsaved.
    EXPECT_EQ(window.GetFiles().HasUnsavedWork(), !(saved || replaced));
  }
}

// With nothing changed, New, a cancelled Load and Close ask nothing, and the window closes once.
TEST_F(FileCommandsTest, NothingIsAskedWithoutChanges) {
  Files().New();
  dialogs.files.push_back(std::nullopt);
  Files().Load();
  main.GetWindowId().Close();
  platform::Application::ProcessEvents();
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(closed, 1);
}

// Saves, starts a new workbook and loads the file back. Both sheets return with the first active,
// A1 and A2 shown, name and title set and nothing unsaved. Saving the loaded book again must give
// identical bytes.
TEST_F(FileCommandsTest, SavedAndLoadedBackTheWorkbookReplacesTheWindowsOne) {
  Type(0, 1, "Umsatz");
  Type(0, 2, "=1+2");
  Book().AddSheet().GetRow(3).GetCell(2).SetContent("C3");
  WillChoose(dir.File("Mappe"), kXlsx);
  ASSERT_TRUE(Files().Save());
  // A copy source on the saved workbook's sheet, which must be gone after New and Load.
  main.GetCellClipboard().Remember(std::make_unique<CellAddress>(Active(), 0, 1));
  Files().New();
  // No dark pixels after New and more than 10 after the load show that the grid was redrawn with
  // the loaded text.
  EXPECT_EQ(DarkPixelsInA1(main), 0);
  EXPECT_EQ(Title(), "Mappe.xlsx - Tablyx 0.16");  // New keeps the title

  WillChoose(dir.File("Mappe.xlsx"), kXlsx);
  Files().Load();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(Book().GetSheetCount(), 2);
  EXPECT_EQ(&Book().GetActiveSheet(), &Book().GetSheet(0));
  EXPECT_EQ(Text(0, 1), "Umsatz");
  EXPECT_EQ(Text(0, 2), "3");
  EXPECT_EQ(Book().GetName(), dir.File("Mappe.xlsx"));
  EXPECT_EQ(Title(), "Mappe.xlsx - Tablyx 0.16");
  EXPECT_EQ(main.GetCopySource(), nullptr);
  EXPECT_GT(DarkPixelsInA1(main), 10);
  EXPECT_FALSE(Files().HasUnsavedWork());

  // Written again, the loaded workbook gives the same file.
  WillChoose(dir.File("Kopie.xlsx"), kXlsx);
  ASSERT_TRUE(Files().Save());
  EXPECT_EQ(ReadBytes(dir.File("Kopie.xlsx")), ReadBytes(dir.File("Mappe.xlsx")));
}

// Ctrl+S asks for a path only until the workbook has its own xlsx file, while the save button
// always opens the dialog. After a CSV save Ctrl+S asks again, and after loading an xlsx it writes
// back into that file.
TEST_F(FileCommandsTest, CtrlSWritesTheOwnWorkbookFileWithoutAskingTheSaveButtonAlwaysAsks) {
  Activate(main);
  platform::Window& window = main.GetWindowId();
  Type(0, 1, "1");
  WillChoose(dir.File("Mappe"), kXlsx);
  sim::PressKeys(window, "Ctrl+S");  // not saved yet: asks for a path
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  Type(0, 1, "2");
  sim::PressKeys(window, "Ctrl+S");
  // The count stays 1 because the second Ctrl+S wrote Mappe.xlsx in place, as the reload below
  // shows A1 as 2.
  EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
  EXPECT_FALSE(Files().HasUnsavedWork());
  std::string error;
  auto written = LoadWorkbookFile(FileKind::Xlsx, nullptr, dir.File("Mappe.xlsx"), &error);
  ASSERT_TRUE(written) << error;
  EXPECT_EQ(written->GetActiveSheet().FindCell(0, 1)->GetDisplayText(), "2");

  Click(*main.GetControls().saveButton);  // cancelled
  EXPECT_EQ(dialogs.fileDialogs.size(), 2u);

  // After a text save Ctrl+S asks again: the text file holds one sheet's texts only.
  WillChoose(dir.File("Liste"), kCsv);
  ASSERT_TRUE(Files().Save());
  Type(0, 1, "3");
  sim::PressKeys(window, "Ctrl+S");  // cancelled
  // Four dialogs: the first Ctrl+S, the cancelled button click, the CSV save and this Ctrl+S.
  EXPECT_EQ(dialogs.fileDialogs.size(), 4u);
  EXPECT_EQ(dialogs.fileDialogs.back(), kSaveDialog);
  EXPECT_TRUE(Files().HasUnsavedWork());

  // A loaded workbook file is saved back in place.
  dialogs.yesNoCancel.push_back(Answer::No);
  WillChoose(dir.File("Mappe.xlsx"), kXlsx);
  sim::PressKeys(window, "Ctrl+O");
  EXPECT_EQ(dialogs.fileDialogs.back(), kOpenDialog);
  // A1 shows 2, the value last written into Mappe.xlsx.
  EXPECT_EQ(Text(0, 1), "2");
  Type(0, 1, "4");
  sim::PressKeys(window, "Ctrl+S");
  // Five, because the open dialog added one and this Ctrl+S none.
  EXPECT_EQ(dialogs.fileDialogs.size(), 5u);
  written = LoadWorkbookFile(FileKind::Xlsx, nullptr, dir.File("Mappe.xlsx"), &error);
  ASSERT_TRUE(written) << error;
  EXPECT_EQ(written->GetActiveSheet().FindCell(0, 1)->GetDisplayText(), "4");

  // Ctrl+N empties the grid and resets the name, but the title keeps the last file's name.
  sim::PressKeys(window, "Ctrl+N");
  EXPECT_EQ(Text(0, 1), "");
  EXPECT_EQ(Book().GetName(), "Unbenannt");
  EXPECT_EQ(Title(), "Mappe.xlsx - Tablyx 0.16");
}

// Open picks the format from the extension regardless of case. A .txt file and a missing file each
// fail with one message naming the file, and nothing changes.
TEST_F(FileCommandsTest, AFileNamedOnTheCommandLineOpensByItsExtension) {
  {
    // The book is written outside the window and destroyed at the end of this block, before any
    // file is opened.
    Workbook book("Unbenannt");
    book.GetActiveSheet().GetRow(1).GetCell(0).SetContent("aus xlsx");
    std::string error;
    ASSERT_TRUE(SaveWorkbookFile(FileKind::Xlsx, book, dir.File("Mappe.XLSX"), &error)) << error;
  }
  dir.Write("LISTE.CSV", "a;b\r\n");
  dir.Write("tab.Tsv", "x\ty\r\n");
  dir.Write("notiz.txt", "a;b\r\n");
  struct Case {
    const char* name;
    bool opens;
    const char* a1;
  };
  const Case cases[] = {
      {"Mappe.XLSX", true, "aus xlsx"}, {"LISTE.CSV", true, "a"}, {"tab.Tsv", true, "x"},
      {"notiz.txt", false, ""},         {"fehlt.csv", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Kept before = Now();
    dialogs.messages.clear();
    EXPECT_EQ(Files().Open(dir.File(c.name)), c.opens);
    if (c.opens) {
      EXPECT_EQ(Text(0, 1), c.a1);
      EXPECT_EQ(Title(), std::string(c.name) + " - Tablyx 0.16");
      EXPECT_TRUE(dialogs.messages.empty());
    } else {
      ExpectKept(before);
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_NE(dialogs.messages[0].find(c.name), std::string::npos) << dialogs.messages[0];
    }
  }
  // The last file that opened, tab.Tsv, stays loaded through the two failures, so B1 shows y.
  EXPECT_EQ(Active().FindCell(1, 1)->GetDisplayText(), "y");
}

}  // namespace
}  // namespace tablyx
