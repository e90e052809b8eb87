/*
 * Reads a zip file into ZipEntry values, each with name, content, permission bits and whether it
 * is a regular file, in archive order, and finds names or content by name; the xlsx tests use it
 * to inspect what was written.
 */
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <string>
#include <utility>
#include <vector>

namespace tablyx::testing {

struct ZipEntry {
  std::string name;
  std::string data;
  int permissions = 0;
  bool regular = false;
};

// The entries of a zip file in archive order; empty when it cannot be read.
inline std::vector<ZipEntry> ReadZipEntries(const std::string& path) {
  std::vector<ZipEntry> entries;
  archive* a = archive_read_new();
  archive_read_support_format_zip(a);
  // An archive that cannot be opened gives an empty list, not an error.
  if (archive_read_open_filename(a, path.c_str(), 1 << 16) != ARCHIVE_OK) {
    archive_read_free(a);
    return entries;
  }
  archive_entry* entry;
  while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
    ZipEntry e;
    // The UTF-8 name is used when the archive gives one, else the raw path name.
    e.name = archive_entry_pathname_utf8(entry) ? archive_entry_pathname_utf8(entry) : archive_entry_pathname(entry);
    e.permissions = archive_entry_perm(entry);
    e.regular = archive_entry_filetype(entry) == AE_IFREG;
    char buffer[1 << 14];
    la_ssize_t n;
    while ((n = archive_read_data(a, buffer, sizeof buffer)) > 0) e.data.append(buffer, static_cast<size_t>(n));
    entries.push_back(std::move(e));
  }
  archive_read_free(a);
  return entries;
}

inline std::vector<std::string> EntryNames(const std::vector<ZipEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name);
  return names;
}

// The first entry with the name wins.
inline std::string EntryData(const std::vector<ZipEntry>& entries, const std::string& name) {
  for (const auto& e : entries)
    if (e.name == name) return e.data;
  // A missing part gives a marker naming it, which shows in the failure text of any check that
  // prints the result.
  return "<missing " + name + ">";
}

}  // namespace tablyx::testing
