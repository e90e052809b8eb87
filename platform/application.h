#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tablyx::platform {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The process-wide toolkit state; exactly one lives while any window does.
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  // Runs the event loop until Quit; returns the exit code.
  int Run();
  static void Quit(int exitCode);
  // Runs pending events once (tests).
  static void ProcessEvents();
  static double DevicePixelRatio();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Rect ScreenWorkArea();
void PointerPosition(int& x, int& y);
bool OpenWebAddress(std::string_view url);
double ClockSeconds();

}  // namespace tablyx::platform
