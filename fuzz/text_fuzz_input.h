#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formula/dependencies.h"
#include "io/text/text_reader.h"
#include "model/workbook.h"

namespace tablyx {

// Reads the input as a text table. The first byte also picks how the bytes
// arrive and how large the first buffer is, so that field, quote and line
// ends fall across reads. The cells made stay proportional to the text: a
// field makes its cell, a formula at most those of its references and small
// blocks, never those of a large block.
inline void FuzzTextTable(const uint8_t* data, size_t size, TextFormat format) {
  size_t piece = size ? 1 + (data[0] & 15) : 1;
  size_t chunk = size ? 16 << (data[0] >> 6) : 16;
  Workbook workbook("fuzz");
  MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size), piece);
  ReadTextTable(source, format, workbook.GetActiveSheet(), chunk);
  if (workbook.GetActiveSheet().GetCellCount() > (kIndexedRangeCells + 1) * (size + 1)) __builtin_trap();
}

}  // namespace tablyx
