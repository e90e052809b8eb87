/*
 * Writes one Relationship element, appending the short type word to the shared type namespace, so
 * "styles" becomes that namespace followed by "styles".
 */
#include "io/xlsx/write/relationships.h"

#include "io/xlsx/container/xml_writer.h"

namespace tablyx {

namespace {

constexpr std::string_view kRelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

}  // namespace

void WriteRelationship(XmlWriter& xml, const std::string& id, std::string_view type, const std::string& target) {
  xml.Start("Relationship").Attr("Id", id).Attr("Type", std::string(kRelationshipTypes).append(type)).Attr(
      "Target", target).End();
}

}  // namespace tablyx
