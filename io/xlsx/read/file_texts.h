#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formula/date_time.h"
#include "formula/value.h"

namespace tablyx {

// The small texts of worksheet parts: indexes, numbers, references, flags.
// Every parser accepts any input and says false for what it cannot read.

// A decimal index without sign, e.g. a shared-string index or a style id.
[[nodiscard]] bool ParseIndex(std::string_view text, uint32_t& index);
// A whole number as the number of a row ("1" and up, fitting 32 bits).
[[nodiscard]] bool ParseRowNumber(std::string_view text, int32_t& row);
// A decimal number in the notation files use ("3.5", "-1.25E-007"); blanks
// around it are allowed.
[[nodiscard]] bool ParseDecimal(std::string_view text, double& number);
// The column of a cell reference such as "B2", "b2" or "AA10"; the letters
// must be followed by a digit.
[[nodiscard]] bool ParseReferenceColumn(std::string_view reference, int32_t& column);
// "1", "true" (any case) are true; everything else is false.
bool IsTrue(std::string_view text);
// An ISO 8601 date ("2016-02-01", "2016-02-01T00:00:00.000Z"); the time of
// day is not kept.
[[nodiscard]] bool ParseIsoDate(std::string_view text, DateTime& date);

// The text a number from a file shows. A plain decimal as people type it
// ("42", "-0.5", "1.50") stays exactly as stored; exponents and the noise
// digits of long doubles ("3.14158999999999999993") give the number with at
// most 15 significant digits, as a reader expects ("3.14159", "1.5E+20").
std::string FileNumberText(std::string_view stored, double number);

// The value of a text cell of a file (shared, inline or t="str"). It is
// recognised as typed text would be, so dates and numbers saved as texts come
// back as such; but a text never turns into a formula.
ValuePtr FileTextValue(std::string_view text);

// Turns the _xHHHH_ escapes of texts in files (characters XML cannot carry,
// such as controls) back into their characters; "_x005F_" guards a literal
// "_xHHHH_". Texts without escapes are left as they are.
std::string DecodeEscapedCharacters(std::string_view text);
bool HasEscapedCharacters(std::string_view text);

// A formula of a foreign file in the notation the parser reads: "AVG" is
// another name of "AVERAGE".
std::string NormaliseFileFormula(std::string_view formula);

}  // namespace tablyx
