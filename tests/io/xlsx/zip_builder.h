/*
 * Builds a zip archive in memory from name and content pairs, in the order given, so tests can
 * hand-write each part of a package and load it. SheetXml wraps row XML in a minimal worksheet
 * with the spreadsheet namespace.
 */
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <string>
#include <utility>
#include <vector>

namespace tablyx::testing {

// A zip archive in memory with the given entries, in the given order.
inline std::string BuildZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  // The buffer is fixed once opened: 1 MiB plus each entry's name and data and 512 bytes, so
  // headers and the directory fit even when data is stored uncompressed.
  std::vector<char> buffer(1 << 20);
  for (const auto& [name, data] : entries) buffer.resize(buffer.size() + name.size() + data.size() + 512);
  size_t used = 0;
  archive* a = archive_write_new();
  archive_write_set_format_zip(a);
  // used receives the bytes actually written and limits the string returned.
  archive_write_open_memory(a, buffer.data(), buffer.size(), &used);
  for (const auto& [name, data] : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    archive_entry_set_size(entry, static_cast<la_int64_t>(data.size()));
    // Each entry is a regular file with mode 0644.
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_write_header(a, entry);
    archive_write_data(a, data.data(), data.size());
    archive_entry_free(entry);
  }
  archive_write_close(a);
  archive_write_free(a);
  return std::string(buffer.data(), used);
}

// Put sheetData's rows in a namespaced worksheet root.
inline std::string SheetXml(const std::string& sheetData) {
  return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + sheetData +
         "</sheetData></worksheet>";
}

}  // namespace tablyx::testing
