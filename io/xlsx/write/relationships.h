#pragma once

#include <string>
#include <string_view>

namespace tablyx {

class XmlWriter;

inline constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/package/2006/relationships";

// One Relationship element of a relationships part; type is the last word of
// the relationship type ("worksheet", "styles" ...).
void WriteRelationship(XmlWriter& xml, const std::string& id, std::string_view type, const std::string& target);

}  // namespace tablyx
