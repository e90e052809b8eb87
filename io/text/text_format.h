#pragma once

namespace tablyx {

// The two plain-text table formats: ";"-separated with quoting, and
// tab-separated without.
enum class TextFormat { Csv, Tsv };

constexpr char SeparatorOf(TextFormat format) { return format == TextFormat::Csv ? ';' : '\t'; }

}  // namespace tablyx
