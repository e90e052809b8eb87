#pragma once

#include <cstddef>
#include <string>

namespace tablyx {

// Whether a zip archive's end record closes the bytes: its signature, and a
// comment that fits in what follows it. Every cut of an archive removes the
// end record or part of its comment, so an archive without one is truncated
// (or no archive), however complete its first entries look.
bool HasArchiveEnd(const void* data, size_t size);
// The same for a regular file; false also when the file cannot be read.
bool FileHasArchiveEnd(const std::string& path);

}  // namespace tablyx
