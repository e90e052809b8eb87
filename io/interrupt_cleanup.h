#pragma once

#include <string>

namespace tablyx {

// Removes the temporary files of the saves in progress when SIGINT, SIGTERM
// or SIGHUP ends the process, and then lets the signal end it as it would
// have. The handlers are in place only while a save is under way; a signal
// the process ignores stays ignored.
class InterruptCleanup {
 public:
  // Remembers path until Disarm; none when too many saves run at once or the
  // path is too long, and then an interrupt leaves the file.
  static int Arm(const std::string& path);
  static void Disarm(int slot);
};

}  // namespace tablyx
