#pragma once

#include <string>

namespace tablyx {

// The reason for a failed file operation (an errno value), in German, for
// messages such as "Die Datei „x“ kann nicht gelesen werden: <reason>.".
std::string FileErrorText(int errorNumber);

// "Die Datei „path“ kann nicht gelesen werden: <reason>."
std::string ReadErrorMessage(const std::string& path, int errorNumber);
// "Die Datei „path“ kann nicht geschrieben werden: <reason>."
std::string WriteErrorMessage(const std::string& path, int errorNumber);

}  // namespace tablyx
