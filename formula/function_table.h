#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formula/language.h"
#include "formula/value.h"

namespace tablyx {

class FunctionNode;

struct FunctionDef {
  std::string nameDE;
  std::string nameEN;
  // One letter per argument: "e" expression, "b" condition, "l" list,
  // "r" range or reference, "c" single reference.
  std::string signature;
  ValuePtr (*implementation)(FunctionNode& call);

  const std::string& GetName(Language language) const { return language == Language::EN ? nameEN : nameDE; }
};

// Builds the table once; later calls do nothing. Safe to call from anywhere.
void BuildFunctionTable();
const std::vector<FunctionDef>& FunctionTable();
// The first entry whose name in the language equals the (upper-case) token.
const FunctionDef* FindFunction(std::string_view name, Language language);

// The generator behind the random functions, seeded from the clock; tests may
// seed it themselves.
void SeedRandom(uint64_t seed);
// A uniform draw from that generator, low and high included.
int64_t DrawInteger(int64_t low, int64_t high);

}  // namespace tablyx
