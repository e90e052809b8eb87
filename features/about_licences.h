#pragma once

#include <string>
#include <vector>

namespace tablyx {

struct LicencePage {
  std::string title;
  std::string text;
};

// The licence notices of the libraries linked into Tablyx, one page each:
// expat, Qt (LGPL-3), libarchive, zlib, libpng, libjpeg-turbo, libtiff and utf8proc.
const std::vector<LicencePage>& LibraryLicences();

}  // namespace tablyx
