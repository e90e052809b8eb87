// Tablyx: the spreadsheet window. It reads no settings and starts with an
// empty workbook, or with the .xlsx, .csv or .tsv file named as its argument
// (as a file manager passes it).
#include "app/main_window.h"
#include "formula/function_table.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  tablyx::platform::Application application(argc, argv);
  tablyx::BuildFunctionTable();
  tablyx::MainWindow window;
  window.onClosed = [] { tablyx::platform::Application::Quit(0); };
  if (argc > 1) window.GetFiles().Open(argv[1]);
  return application.Run();
}
