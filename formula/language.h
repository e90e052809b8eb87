#pragma once

namespace tablyx {

// The language of formula texts: the names of the functions and the argument
// separator (";" in "DE", "," in "EN"). What users type is "DE"; files are "EN".
enum class Language { DE, EN };

}  // namespace tablyx
