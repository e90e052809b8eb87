// Tablyx: the spreadsheet window. It reads no arguments and no settings and
// always starts with an empty workbook.
#include "app/main_window.h"
#include "formula/function_table.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  tablyx::platform::Application application(argc, argv);
  tablyx::BuildFunctionTable();
  tablyx::MainWindow window;
  window.onClosed = [] { tablyx::platform::Application::Quit(0); };
  return application.Run();
}
