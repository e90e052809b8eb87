/*
 * Turns an errno value into a German reason text and wraps it into the read and write failure
 * messages, with the path between German quotation marks.
 */
#include "io/file_error.h"

#include <cerrno>

namespace tablyx {

std::string FileErrorText(int errorNumber) {
  // Related codes share one text: EACCES with EPERM, EMFILE with ENFILE, EBUSY with ETXTBSY.
  switch (errorNumber) {
    case ENOENT: return "Datei oder Verzeichnis nicht gefunden";
    case EACCES:
    case EPERM: return "Zugriff verweigert";
    case EISDIR: return "Ist ein Verzeichnis";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Verzeichnis";
    case ENOSPC: return "Kein Speicherplatz mehr auf dem Gerät";
    case EDQUOT: return "Speicherkontingent überschritten";
    case EROFS: return "Das Dateisystem ist nur lesbar";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang";
    case ELOOP: return "Zu viele Ebenen symbolischer Verknüpfungen";
    case EIO: return "Ein-/Ausgabefehler";
    case EFBIG: return "Die Datei ist zu groß";
    case ENOMEM: return "Nicht genügend Speicher";
    case EMFILE:
    case ENFILE: return "Zu viele offene Dateien";
    case EBUSY:
    case ETXTBSY: return "Die Datei wird gerade benutzt";
    case EXDEV: return "Ziel liegt auf einem anderen Dateisystem";
    // Codes not listed fall back to their number, so 71 gives "Systemfehler 71".
    default: return "Systemfehler " + std::to_string(errorNumber);
  }
}

std::string ReadErrorMessage(const std::string& path, int errorNumber) {
  // The path goes in unchanged and the message always ends with a full stop.
  return "Die Datei „" + path + "“ kann nicht gelesen werden: " + FileErrorText(errorNumber) + ".";
}

std::string WriteErrorMessage(const std::string& path, int errorNumber) {
  return "Die Datei „" + path + "“ kann nicht geschrieben werden: " + FileErrorText(errorNumber) + ".";
}

}  // namespace tablyx
