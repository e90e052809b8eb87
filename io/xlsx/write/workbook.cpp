/*
 * Writes the workbook part and its relationships, whose ids must agree: sheet i is rId i, and
 * styles and shared strings follow after the last sheet. Sheet names are first made valid for the
 * format, then made distinct regardless of case. A count of uses is carried across all sheets of
 * the save.
 */
#include "io/xlsx/write/workbook.h"

#include "formula/upper_case.h"
#include "io/xlsx/container/xml_writer.h"
#include "io/xlsx/write/relationships.h"

namespace tablyx {

std::string WorkbookRelationshipsPart(int sheetCount) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("Relationships").Attr("xmlns", kRelationshipsNamespace);
  // With 3 sheets, styles is rId4 and shared strings rId5, leaving rId1 to rId3 for the sheets
  // WorkbookPart names.
  WriteRelationship(xml, "rId" + std::to_string(sheetCount + 1), "styles", "styles.xml");
  WriteRelationship(xml, "rId" + std::to_string(sheetCount + 2), "sharedStrings", "sharedStrings.xml");
  for (int i = 1; i <= sheetCount; ++i)
    WriteRelationship(xml, "rId" + std::to_string(i), "worksheet", "worksheets/sheet" + std::to_string(i) + ".xml");
  xml.Finish();
  return out;
}

std::string WorkbookPart(const std::vector<std::string>& sheetNames) {
  std::string out;
  XmlWriter xml(out);
  xml.Declaration();
  xml.Start("workbook")
      .Attr("xmlns", "http://schemas.openxmlformats.org/spreadsheetml/2006/main")
      .Attr("xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
  xml.Start("workbookPr").End();
  xml.Start("sheets");
  int i = 1;
  for (const std::string& name : sheetNames) {
    xml.Start("sheet").Attr("name", name).Attr("sheetId", i).Attr("r:id", "rId" + std::to_string(i)).End();
    ++i;
  }
  xml.End();
  xml.Start("definedNames").End();
  xml.Start("calcPr").End();
  xml.Finish();
  return out;
}

namespace {

constexpr size_t kMaxSheetNameUnits = 31;  // in UTF-16 units, as the format counts them

// The longest start of a UTF-8 text that takes at most units UTF-16 units.
std::string_view LeadingUnits(std::string_view text, size_t units) {
  size_t used = 0, i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length; a 4-byte sequence is a code point above the basic
    // plane and takes two UTF-16 units, all others one.
    size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    size_t cost = length == 4 ? 2 : 1;
    // Stops before a sequence that would overrun the limit or the text, so no character is cut in
    // half.
    if (used + cost > units || i + length > text.size()) break;
    used += cost;
    i += length;
  }
  return text.substr(0, i);
}

}  // namespace

std::string ValidSheetName(std::string_view name) {
  std::string valid(name);
  for (char& c : valid)
    if (c == '/' || c == '\\' || c == '?' || c == '*' || c == ':' || c == '[' || c == ']') c = '_';
  if (!valid.empty() && valid.front() == '\'') valid.front() = '_';
  valid = std::string(LeadingUnits(valid, kMaxSheetNameUnits));
  // Checked after truncation because cutting to 31 units can leave an apostrophe at the new end.
  if (!valid.empty() && valid.back() == '\'') valid.back() = '_';
  return valid.empty() ? std::string("Tabellenblatt") : valid;
}

std::string UniqueSheetName(const std::string& name, std::unordered_map<std::string, int>& uses) {
  // Other spreadsheet programs take "a" and "A" for the same sheet and drop
  // one of them, so names are told apart regardless of case.
  const std::string base = ValidSheetName(name);
  const std::string key = UpperCase(base);
  const int before = uses[key];
  std::string written = base;
  if (before != 0) {
    // Counting starts at the number of earlier uses: for "Data" then "data", the second gets "data
    // (1)"; the base is shortened so the base and suffix together still fit in 31 units.
    for (int c = before;; ++c) {
      const std::string suffix = " (" + std::to_string(c) + ")";
      written = std::string(LeadingUnits(base, kMaxSheetNameUnits - suffix.size())) + suffix;
      auto it = uses.find(UpperCase(written));
      if (it == uses.end() || it->second == 0) break;
    }
    // The made name is marked as taken, so a later sheet actually called "data (1)" gets a suffix
    // of its own.
    uses[UpperCase(written)] = 1;
  }
  uses[key] = before + 1;
  return written;
}

std::vector<std::string> UniqueSheetNames(const std::vector<std::string>& names) {
  std::unordered_map<std::string, int> uses;
  std::vector<std::string> written;
  written.reserve(names.size());
  for (const std::string& base : names) written.push_back(UniqueSheetName(base, uses));
  return written;
}

}  // namespace tablyx
