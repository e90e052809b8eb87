/*
 * Stands in for the platform dialogs in tests: a test queues answers in the public deques and
 * reads back, from the vectors, what the code asked. Construction installs the object with
 * SetDialogs and destruction removes it, so it answers only while in scope. Each dialog call
 * records its text and pops the next queued answer. When that queue is empty it gives a
 * backing-out answer: No, Cancel, or no file or colour.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace tablyx::testing_support {

using platform::Answer;
using platform::ChosenFile;

// Answers the dialogs from queues the test fills and records what was asked.
class ScriptedDialogs : public platform::Dialogs {
 public:
  ScriptedDialogs() { platform::SetDialogs(this); }
  // The destructor resets the dialogs to nullptr even if another object was installed later, so
  // only one instance should be alive at a time.
  ~ScriptedDialogs() override { platform::SetDialogs(nullptr); }

  std::optional<ChosenFile> OpenFile(platform::Window&, const std::string& title, const std::string& initialName,
                                     const std::vector<platform::FileFilter>& filters) override {
    return Choose("open", title, initialName, filters);
  }
  std::optional<ChosenFile> SaveFile(platform::Window&, const std::string& title, const std::string& initialName,
                                     const std::vector<platform::FileFilter>& filters) override {
    return Choose("save", title, initialName, filters);
  }
  Answer YesNo(platform::Window&, const std::string& title, const std::string& text) override {
    asked.push_back(title + ": " + text);
    return Next(yesNo, Answer::No);
  }
  Answer YesNoCancel(platform::Window&, const std::string& title, const std::string& text) override {
    asked.push_back(title + ": " + text);
    return Next(yesNoCancel, Answer::Cancel);
  }
  void Message(platform::Window&, const std::string& title, const std::string& text) override {
    messages.push_back(title + ": " + text);
  }
  std::optional<platform::Colour> ChooseColour(platform::Window&, platform::Colour initial) override {
    shownColours.push_back(initial);
    return Next(colours, std::optional<platform::Colour>());
  }

  // Answers are used front first, one per call. Open and save dialogs both take from the same
  // files queue and both record into fileDialogs.
  std::deque<std::optional<ChosenFile>> files;
  std::deque<Answer> yesNo, yesNoCancel;
  std::deque<std::optional<platform::Colour>> colours;
  std::vector<std::string> fileDialogs, asked, messages;
  std::vector<platform::Colour> shownColours;

 private:
  template <typename T>
  static T Next(std::deque<T>& queue, T otherwise) {
    if (queue.empty()) return otherwise;
    T next = queue.front();
    queue.pop_front();
    return next;
  }
  std::optional<ChosenFile> Choose(const char* kind, const std::string& title, const std::string& initialName,
                                   const std::vector<platform::FileFilter>& filters) {
    // Records a line such as save "Speichern" "a.csv" CSV|*.csv, with one label|pattern pair per
    // filter.
    std::string shown = std::string(kind) + " \"" + title + "\" \"" + initialName + "\"";
    for (const auto& filter : filters) shown += " " + filter.label + "|" + filter.pattern;
    fileDialogs.push_back(shown);
    return Next(files, std::optional<ChosenFile>());
  }
};

}  // namespace tablyx::testing_support
