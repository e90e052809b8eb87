// Whole workbook files into the reader: it must neither crash nor hang nor leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formula/function_table.h"
#include "io/xlsx/xlsx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tablyx::BuildFunctionTable();
  std::string error;
  auto workbook = tablyx::LoadXlsxFromMemory(nullptr, data, size, &error);
  if (!workbook && error.empty()) __builtin_trap();  // a failure must say why
  return 0;
}
