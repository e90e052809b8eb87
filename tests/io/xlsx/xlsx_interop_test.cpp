// Workbooks written by other spreadsheet programs, checked against the oracle
// stored beside each one (see tests/fixtures/xlsx/README.md).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "formula/function_table.h"
#include "io/xlsx/read/file_texts.h"
#include "io/xlsx/xlsx_reader.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"
#include "tests/io/xlsx/json_lite.h"

namespace tablyx {
namespace {

using testing::Json;

// Cells where this program's formula rules differ from the producers' and
// decide what the cell shows (fixture, sheet, cell, shown text).
struct OwnRule {
  const char* fixture;
  const char* sheet;
  const char* ref;
  const char* shown;
};
// The rows come from an included list; each entry replaces the formula and value checks for one
// cell.
const OwnRule kOwnRules[] = {
#include "tests/io/xlsx/xlsx_interop_rules.inc"
};

// Searches the table in order; all three names must match exactly, and null means the cell follows
// the oracle.
const OwnRule* FindOwnRule(const std::string& fixture, const std::string& sheet, const std::string& ref) {
  for (const OwnRule& rule : kOwnRules)
    if (fixture == rule.fixture && sheet == rule.sheet && ref == rule.ref) return &rule;
  return nullptr;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The column parser gets the whole reference and stops at the digits, while the row parser gets
// only the digits onward. A reference without digits fails, and so does one like $A$1.
bool ParseRef(const std::string& ref, int32_t& column, int32_t& row) {
  size_t digits = ref.find_first_of("0123456789");
  return digits != std::string::npos && ParseReferenceColumn(ref, column) &&
         ParseRowNumber(ref.substr(digits), row);
}

// The oracle gives heights in points, and the sheet uses units of 0.75 points rounded to the
// nearest, so 18 points expect 24. A hidden row expects 0, and a row without a height expects the
// default.
int ExpectedHeight(const Json& row) {
  const Json& effective = row["effective"];
  if (effective["hidden"].boolean) return 0;
  if (effective["height"].IsNull()) return kDefaultRowHeight;
  return static_cast<int>(std::nearbyint(effective["height"].number / 0.75));
}

// Every value other than center, right, general or none expects left, justify for instance.
int ExpectedHorizontal(const Json& effective) {
  const std::string& h = effective["horizontal"].text;
  if (h == "center") return kCentre;
  if (h == "right") return kRight;
  if (h.empty() || h == "general") return kGeneral;
  return kLeft;
}

// A missing vertical value means there is no alignment element and expects middle; any given value
// other than center or top expects bottom.
int ExpectedVertical(const Json& effective) {
  if (effective["vertical"].IsNull()) return kMiddle;  // no alignment element
  const std::string& v = effective["vertical"].text;
  return v == "center" ? kMiddle : v == "top" ? kTop : kBottom;
}

// Mismatches are collected into problems together with the cell's place, so one run lists every
// difference instead of stopping at the first.
void CheckStyle(Cell& cell, const Json& style, std::vector<std::string>& problems, const std::string& where) {
  const Json& e = style["effective"];
  const CellStyle& s = cell.GetStyle();
  // Underline counts as set for any value but none.
  int flags = (e["bold"].boolean ? kBold : 0) | (e["italic"].boolean ? kItalic : 0) |
              (e["underline"].IsNull() || e["underline"].text == "none" ? 0 : kUnderline) |
              (e["strike"].boolean ? kStrikeThrough : 0);
  if (s.font->flags != flags) problems.push_back(where + ": font flags " + std::to_string(s.font->flags));
  // A missing size expects 10, and a fractional size is cut to its whole part, e.g. 11.5 to 11.
  int size = e["size"].IsNull() ? 10 : static_cast<int>(e["size"].number);
  if (s.font->size != size) problems.push_back(where + ": font size " + std::to_string(s.font->size));
  std::string face = e["font"].IsNull() ? "Arial" : e["font"].text;
  if (s.font->face != face) problems.push_back(where + ": font " + s.font->face);
  const std::pair<const char*, Edge> sides[] = {
      {"border_left", Edge::Left}, {"border_right", Edge::Right}, {"border_top", Edge::Top}, {"border_bottom", Edge::Bottom}};
  for (auto [key, edge] : sides) {
    bool expected = !e[key].IsNull() && e[key].text != "none";
    // A neighbour read later may overwrite a shared edge; the oracle reads
    // each cell on its own, so only lines the cell itself has are checked.
    if (expected && cell.FindBorder(edge).lineStyle == 0) problems.push_back(where + ": no line at " + key);
  }
  if (s.horizontal != ExpectedHorizontal(e)) problems.push_back(where + ": horizontal " + std::to_string(s.horizontal));
  if (s.vertical != ExpectedVertical(e)) problems.push_back(where + ": vertical " + std::to_string(s.vertical));
}

// Only the number, bool, string, date and empty types are checked; any other type adds no problem.
void CheckValue(Cell& cell, const Json& expected, const Json& asDate, std::vector<std::string>& problems,
                const std::string& where) {
  const ValuePtr& value = cell.GetValue();
  std::string shown(cell.GetDisplayText());
  std::string type = expected["type"].text;
  // A number under a date format is read as the date it shows.
  if (type == "number" && !asDate.IsNull() && !asDate.text.empty()) type = "date-text";
  if (type == "number" || type == "bool") {
    double want = type == "bool" ? (expected["value"].boolean ? 1 : 0) : expected["value"].number;
    double got = value->GetNumber();
    // The tolerance is relative: 1e-12 of the expected value but never less than 1e-12, so 1e6
    // allows 1e-6 while 0.5 allows 1e-12.
    if (value->GetKind() != ValueKind::Number || std::fabs(got - want) > 1e-12 * std::max(1.0, std::fabs(want)))
      problems.push_back(where + ": shows \"" + shown + "\"");
  } else if (type == "string") {
    if (shown != expected["value"].text) problems.push_back(where + ": shows \"" + shown + "\"");
  } else if (type == "date-text") {
    std::string iso = asDate.text;  // yyyy-mm-dd
    // Turns yyyy-mm-dd into dd.mm.yyyy, e.g. 2016-02-29 into 29.02.2016; shorter texts are
    // compared as they are.
    std::string want = iso.size() >= 10 ? iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4) : iso;
    if (value->GetKind() != ValueKind::Date || shown != want) problems.push_back(where + ": shows \"" + shown + "\"");
  } else if (type == "empty") {
    if (!cell.IsEmpty()) problems.push_back(where + ": not empty");
  }
}

// Each parameter is a fixture base name, read as <name>.xlsx with <name>.expected.json beside it.
class InteropTest : public ::testing::TestWithParam<const char*> {};

TEST_P(InteropTest, LoadsWhatTheOracleSays) {
  // Builds the function table before the load reads the fixture's formulas.
  BuildFunctionTable();
  const std::string fixture = GetParam();
  const std::string base = std::string(TABLYX_FIXTURES) + "/xlsx/" + fixture;
  Json oracle = Json::Parse(ReadFile(base + ".expected.json"));
  ASSERT_EQ(oracle.kind, Json::kObject);
  std::string error;
  auto workbook = LoadXlsx(nullptr, base + ".xlsx", &error);
  ASSERT_TRUE(workbook) << error;

  const Json& names = oracle["sheet_names"];
  ASSERT_EQ(workbook->GetSheetCount(), static_cast<int>(names.items.size()));
  std::vector<std::string> problems;
  for (size_t i = 0; i < names.items.size(); ++i) {
    Sheet& sheet = workbook->GetSheet(static_cast<int>(i));
    const Json& expected = oracle["sheets"].items[i];
    EXPECT_EQ(sheet.GetName(), names.items[i].text);
    // Checks the oracle against itself: each sheet entry must carry the name listed in
    // sheet_names.
    EXPECT_EQ(expected["name"].text, names.items[i].text);
    for (const Json& row : expected["rows"].items) {
      int32_t number = 0;
      ASSERT_TRUE(ParseRowNumber(row["r"].text, number));
      if (sheet.GetRowHeight(number) != ExpectedHeight(row))
        problems.push_back(sheet.GetName() + " row " + row["r"].text + ": height " +
                           std::to_string(sheet.GetRowHeight(number)));
    }
    for (const Json& c : expected["cells"].items) {
      const std::string& ref = c["ref"].text;
      std::string where = sheet.GetName() + "!" + ref;
      int32_t column = 0, row = 0;
      ASSERT_TRUE(ParseRef(ref, column, row)) << where;
      // A cell the oracle lists but the sheet never created is reported as missing and skipped.
      Cell* cell = sheet.FindCell(column, row);
      if (!cell) {
        problems.push_back(where + ": missing");
        continue;
      }
      CheckStyle(*cell, c["style"], problems, where);
      // Own rules still get the style check above, but they replace the formula and value checks
      // with the pinned shown text.
      if (const OwnRule* rule = FindOwnRule(fixture, sheet.GetName(), ref)) {
        if (cell->GetDisplayText() != rule->shown)
          problems.push_back(where + ": own rule, shows \"" + std::string(cell->GetDisplayText()) + "\"");
        continue;
      }
      // The formula must be kept when the oracle has one and absent when it has none.
      if (!c["formula"].IsNull() && !cell->HasFormula()) problems.push_back(where + ": formula lost");
      if (c["formula"].IsNull() && cell->HasFormula()) problems.push_back(where + ": formula from nowhere");
      if (c["value"].IsNull()) {  // RAND(), RANDBETWEEN(): only the range is known
        double x = cell->GetValue()->GetNumber();
        const Json& range = c["value_range"];
        // A range with other than two items is not checked.
        if (range.items.size() == 2 && (x < range.items[0].number || x > range.items[1].number))
          problems.push_back(where + ": random value out of range " + std::string(cell->GetDisplayText()));
        continue;
      }
      CheckValue(*cell, c["value"], c["as_date"], problems, where);
    }
  }
  // All problems of one fixture go into a single failure message, one per line.
  std::string all;
  for (const std::string& p : problems) all += "  " + p + "\n";
  EXPECT_TRUE(problems.empty()) << fixture << ":\n" << all;
}

// The fixtures come from several producers and cover types, functions, styles and rich text.
INSTANTIATE_TEST_SUITE_P(Fixtures, InteropTest,
                         ::testing::Values("openpyxl_types", "libreoffice_types", "gnumeric_types",
                                           "libreoffice_functions", "gnumeric_functions", "libreoffice_styles",
                                           "gnumeric_styles", "sheetjs_mixed", "libreoffice_richtext",
                                           "gnumeric_richtext"));

}  // namespace
}  // namespace tablyx
