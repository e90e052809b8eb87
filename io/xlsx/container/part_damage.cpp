/*
 * Records the first damage met while loading a workbook and turns it into a German message that
 * names the file and, where known, the part and the line.
 */
#include "io/xlsx/container/part_damage.h"

#include <string_view>

#include "io/xlsx/container/xml_stream.h"

namespace tablyx {

void PartDamage::Note(DamageKind what, std::string_view where, uint64_t atLine) {
  // kNone never counts as damage, and once one kind is kept, later damage cannot overwrite it.
  if (kind != DamageKind::kNone || what == DamageKind::kNone) return;
  kind = what;
  part = where;
  line = atLine;
}

namespace {

std::string Reason(const PartDamage& damage) {
  // The phrase naming the part is built once and used by every case that names a part.
  const std::string part = "der Teil „" + damage.part + "“";
  switch (damage.kind) {
    case DamageKind::kNone: return "Sie ist in Ordnung";
    case DamageKind::kTruncated: return "Sie ist abgeschnitten oder beschädigt";
    case DamageKind::kEncrypted:
      // An empty part stands for the whole file, so the message then names no part.
      return damage.part.empty() ? "Sie ist verschlüsselt" : "Sie ist verschlüsselt (" + part + ")";
    case DamageKind::kCutShort: return "Sie ist beschädigt, " + part + " bricht vorzeitig ab";
    case DamageKind::kTooLarge: return "Sie ist beschädigt, " + part + " ist entpackt zu groß";
    case DamageKind::kMalformedXml:
      return "Sie ist beschädigt, " + part + " ist in Zeile " + std::to_string(damage.line) +
             " kein gültiges XML";
    case DamageKind::kTooDeep: return "Sie ist beschädigt, " + part + " ist zu tief verschachtelt";
    case DamageKind::kEntityBomb:
      return "Sie ist beschädigt, " + part + " vervielfacht seinen Text durch Entitäten über jedes Maß";
    case DamageKind::kTextTooLong:
      return "Sie ist beschädigt, " + part + " enthält einen Text von über " +
             std::to_string(kMaxXmlTextBytes >> 20) + " MiB";
  }
  // Reached only for a value outside the listed enumerators.
  return "Sie ist beschädigt";
}

}  // namespace

std::string DamageMessage(const std::string& path, const PartDamage& damage) {
  return "Die Datei „" + path + "“ kann nicht gelesen werden: " + Reason(damage) + ".";
}

}  // namespace tablyx
