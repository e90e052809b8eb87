/*
 * Feeds fuzz bytes to the shared text-table check as tab-separated input.
 */
#include "fuzz/text_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tablyx::FuzzTextTable(data, size, tablyx::TextFormat::Tsv);
  return 0;
}
