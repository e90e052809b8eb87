/*
 * Collects distinct cell texts in order of first use, storing each once in one pool and finding it
 * again through an open-addressing hash index. A new text's si element is serialised into items_
 * as soon as it is added. Serialize wraps those items with the total and distinct counts.
 */
#include "io/xlsx/write/shared_strings.h"

#include <functional>

#include "io/xlsx/container/xml_writer.h"

namespace tablyx {

namespace {
constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

uint32_t HashText(std::string_view text) {
  size_t h = std::hash<std::string_view>{}(text);
  return static_cast<uint32_t>(h ^ (h >> 32));
}
}  // namespace

SharedStringTable::SharedStringTable() : slots_(1024, 0) {}

// The slot count stays a power of two (1024, then doubled each time), so masking with size minus
// one picks a slot; every entry is placed again because its slot depends on the mask.
void SharedStringTable::Grow() {
  std::vector<uint32_t> slots(slots_.size() * 2, 0);
  const size_t mask = slots.size() - 1;
  for (uint32_t e = 0; e < entries_.size(); ++e) {
    size_t s = entries_[e].hash & mask;
    while (slots[s] != 0) s = (s + 1) & mask;
    slots[s] = e + 1;
  }
  slots_.swap(slots);
}

uint32_t SharedStringTable::AddSharedString(std::string_view text) {
  ++count_;
  const uint32_t hash = HashText(text);
  const size_t mask = slots_.size() - 1;
  size_t s = hash & mask;
  // Linear probing: a slot of 0 ends the search, since occupied slots hold index plus one.
  while (uint32_t slot = slots_[s]) {
    const Entry& entry = entries_[slot - 1];
    if (entry.hash == hash && TextOf(entry) == text) return slot - 1;
    s = (s + 1) & mask;
  }
  const uint32_t index = static_cast<uint32_t>(entries_.size());
  entries_.push_back({pool_.size(), static_cast<uint32_t>(text.size()), hash});
  pool_.append(text);
  slots_[s] = index + 1;
  // Growing once entries exceed half the slots keeps a free slot for the probe loop to stop at:
  // with 1024 slots, the 513th distinct text doubles them to 2048.
  if (entries_.size() * 2 > slots_.size()) Grow();

  // Other readers drop leading and trailing blanks and fold runs unless told
  // to keep them, so the text carries xml:space where it needs it.
  items_.append("  <si>\r\n    <t");
  if (text.empty()) {
    items_.append("/>\r\n");
  } else {
    if (NeedsSpacePreserve(text)) items_.append(" xml:space=\"preserve\"");
    items_.push_back('>');
    AppendXmlText(items_, text);
    items_.append("</t>\r\n");
  }
  items_.append("  </si>\r\n");
  return index;
}

std::string SharedStringTable::Serialize() const {
  std::string out;
  out.reserve(items_.size() + 256);
  out.append(kXmlDeclaration);
  out.append("<sst xmlns=\"");
  out.append(kMainNamespace);
  out.append("\" count=\"");
  AppendDecimal(out, static_cast<int64_t>(count_));
  out.append("\" uniqueCount=\"");
  AppendDecimal(out, GetUniqueCount());
  out.push_back('"');
  if (items_.empty()) {
    out.append("/>\r\n");
    return out;
  }
  out.append(">\r\n");
  out.append(items_);
  out.append("</sst>\r\n");
  return out;
}

}  // namespace tablyx
