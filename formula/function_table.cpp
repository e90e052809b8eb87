/*
 * Keeps the built-in functions in one table that is built on first use. Each definition holds a
 * German and an English name, a signature whose letters give the arguments the parser reads, and
 * the implementation. FindFunction matches a token against one language's names and, in English,
 * also against the alias list. The file also owns the generator behind the random functions, made
 * from two clock readings on first use and reseedable through SeedRandom.
 */
#include "formula/function_table.h"

#include <chrono>
#include <random>

#include "formula/builtins.h"

namespace tablyx {

namespace {

std::vector<FunctionDef> MakeTable() {
  // The signature's length is the argument count: "ere" for SVERWEIS reads an expression, a range
  // or reference, and an expression.
  return {
      {"SUMME", "SUM", "l", Summe},
      {"WENN", "IF", "bee", Wenn},
      {"ZWEIFAKULTÄT", "FACTDOUBLE", "e", Zweifakultaet},
      {"ZUFALLSZAHL", "RAND", "", Zufallszahl},
      {"ZUFALLSBEREICH", "RANDBETWEEN", "ee", Zufallsbereich},
      // Every other spreadsheet program writes "AVERAGE"; "AVG" is still read.
      {"DURCHSCHNITT", "AVERAGE", "l", Durchschnitt},
      {"ZÄHLENWENN", "COUNTIF", "re", Zaehlenwenn},
      {"WURZELPI", "SQRTPI", "e", Wurzelpi},
      {"WURZEL", "SQRT", "e", Wurzel},
      {"VRUNDEN", "MROUND", "ee", Vrunden},
      {"VORZEICHEN", "SIGN", "e", Vorzeichen},
      {"UNGERADE", "ODD", "e", Ungerade},
      {"SPALTEN", "COLUMNS", "r", Spalten},
      {"ZEILEN", "ROWS", "r", Zeilen},
      {"SPALTE", "COLUMN", "c", Spalte},
      {"ZEILE", "ROW", "c", Zeile},
      {"INDIREKT", "INDIRECT", "e", Indirekt},
      {"INDEX", "INDEX", "ree", Index},
      {"WVERWEIS", "HLOOKUP", "ere", Wverweis},
      {"SVERWEIS", "VLOOKUP", "ere", Sverweis},
  };
}

// Names read in files besides those of the table, with the name they stand for.
struct Alias {
  std::string_view name, meaning;
};
constexpr Alias kEnglishAliases[] = {{"AVG", "AVERAGE"}};

std::mt19937_64& Generator() {
  static std::mt19937_64 generator([] {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<uint64_t>(now), static_cast<uint64_t>(wall),
                       static_cast<uint64_t>(now) >> 32, static_cast<uint64_t>(wall) >> 32};
    return std::mt19937_64(seed);
  }());
  return generator;
}

}  // namespace

const std::vector<FunctionDef>& FunctionTable() {
  // A function-local static is initialised once, on the first call, even when several first calls
  // race.
  static const std::vector<FunctionDef> table = MakeTable();
  return table;
}

void BuildFunctionTable() { FunctionTable(); }

const FunctionDef* FindFunction(std::string_view name, Language language) {
  const auto& table = FunctionTable();
  // No name ends in a digit: references are turned away at once.
  if (name.empty() || name.front() < 'A' || name.front() > 'Z' || (name.back() >= '0' && name.back() <= '9'))
    return nullptr;
  // Only tokens that pass the check above reach this scan, which returns the first entry whose
  // name equals the token exactly.
  for (const FunctionDef& def : table)
    if (def.GetName(language) == name) return &def;
  // An alias resolves through one recursive lookup of its meaning, so "AVG" returns the same entry
  // as "AVERAGE".
  if (language == Language::EN)
    for (const Alias& alias : kEnglishAliases)
      if (name == alias.name) return FindFunction(alias.meaning, language);
  return nullptr;
}

void SeedRandom(uint64_t seed) { Generator().seed(seed); }

// low must not exceed high; a fresh distribution per call means each draw depends only on the
// shared generator's state.
int64_t DrawInteger(int64_t low, int64_t high) {
  return std::uniform_int_distribution<int64_t>(low, high)(Generator());
}

}  // namespace tablyx
