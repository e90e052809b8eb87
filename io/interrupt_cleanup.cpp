/*
 * Keeps up to eight temporary paths in a fixed table that a signal handler can read. The handler
 * is installed for SIGINT, SIGTERM and SIGHUP only while some slot is armed. A user count, guarded
 * by the mutex, makes the first Arm install the handlers and the last Disarm put back the saved
 * previous ones.
 */
#include "io/interrupt_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace tablyx {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSlots = 8;

// A handler may only read memory that is ready before it runs: the paths
// live in fixed buffers, and a slot's flag is set after its path is written.
struct Slot {
  char path[PATH_MAX];
  std::atomic<bool> armed{false};
};
Slot slots[kSlots];

std::mutex installing;  // guards users and previous
int users = 0;
struct sigaction previous[std::size(kSignals)];

extern "C" void RemoveTemporaryFiles(int signal) {
  for (Slot& slot : slots)
    if (slot.armed.load()) ::unlink(slot.path);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  // With the default action back in place, raising the signal again ends the process as it would
  // have without the handler.
  raise(signal);
}

void Install() {
  struct sigaction handler {};
  handler.sa_handler = RemoveTemporaryFiles;
  sigemptyset(&handler.sa_mask);
  for (int signal : kSignals) sigaddset(&handler.sa_mask, signal);
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &previous[i]);
    // Each previous action is saved so that Restore can put it back, and a signal that was ignored
    // is left ignored.
    if (previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &handler, nullptr);
  }
}

void Restore() {
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

}  // namespace

int InterruptCleanup::Arm(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  std::lock_guard<std::mutex> lock(installing);
  for (int i = 0; i < kSlots; ++i) {
    if (slots[i].armed.load()) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].armed.store(true);
    if (users++ == 0) Install();
    return i;
  }
  return -1;
}

void InterruptCleanup::Disarm(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  std::lock_guard<std::mutex> lock(installing);
  if (!slots[slot].armed.exchange(false)) return;
  if (--users == 0) Restore();
}

}  // namespace tablyx
