#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formula/references.h"
#include "io/text/text_reader.h"
#include "model/workbook.h"

namespace tablyx {

// Reads the input as a text table. The first byte also picks how the bytes
// arrive and how large the first buffer is, so that field, quote and line
// ends fall across reads.
inline void FuzzTextTable(const uint8_t* data, size_t size, TextFormat format) {
  // Ranges of millions of cells are valid but turn each run into seconds.
  SetRangeCellLimit(1 << 14);
  size_t piece = size ? 1 + (data[0] & 15) : 1;
  size_t chunk = size ? 16 << (data[0] >> 6) : 16;
  Workbook workbook("fuzz");
  MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size), piece);
  ReadTextTable(source, format, workbook.GetActiveSheet(), chunk);
}

}  // namespace tablyx
