#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "formula/value.h"
#include "io/xlsx/container/zip_stream.h"
#include "io/xlsx/read/styles.h"

namespace tablyx {

class Sheet;

// Reads the worksheet entries of an archive into their sheets with three
// threads at work: one inflates, one parses the XML into records, and this
// one fills the sheets. sheets holds the sheet of each wanted entry in
// archive order (none to skip one). The first damage found is noted in damage.
void ReadSheets(const ArchiveSource& source, const std::function<bool(std::string_view)>& wanted,
                const std::vector<Sheet*>& sheets, const StyleSheet* styles, const std::vector<ValuePtr>* strings,
                PartDamage& damage);

}  // namespace tablyx
