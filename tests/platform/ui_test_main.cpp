// The window tests share one toolkit application, drawn offscreen unless a
// display is asked for, so they run on machines without a screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  tablyx::platform::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
