#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tablyx {

// Why a workbook file cannot be trusted. A load that meets any of these fails
// as a whole: a partly read workbook saved over the user's file would lose
// what could not be read without anyone noticing.
enum class DamageKind {
  kNone,
  kTruncated,     // the archive lacks its end, or a header breaks off
  kEncrypted,     // an entry, or the whole file, is encrypted
  kCutShort,      // an entry's data ends early or fails its check
  kTooLarge,      // an entry inflates beyond any sane part
  kMalformedXml,  // a part read is no well-formed XML
  kTooDeep,       // elements nested deeper than any workbook part nests
  kTextTooLong,   // a text longer than any cell holds
  kEntityBomb,    // entities that would multiply the text without bound
};

struct PartDamage {
  DamageKind kind = DamageKind::kNone;
  std::string part;  // the entry where it was found; empty for the whole file
  uint64_t line = 0;  // for XML damage: where in the part

  explicit operator bool() const { return kind != DamageKind::kNone; }
  // Keeps the first damage found: later damage often only follows from it.
  void Note(DamageKind what, std::string_view where, uint64_t atLine = 0);
};

// "Die Datei „path“ kann nicht gelesen werden: <what is damaged>."
std::string DamageMessage(const std::string& path, const PartDamage& damage);

}  // namespace tablyx
