/*
 * Rewrites formula text so that its relative cell references move by a given number of columns and
 * rows. ShiftFormulaText walks the text once and copies quoted runs whole, using QuotedEnd to find
 * where each run ends. It splits the rest into words made of letters, digits, '_', '.' and '$'. A
 * word followed by '(' or starting with a digit is copied unchanged. Every other word goes to
 * AppendShifted, which uses ReadCellReference to decide whether the word is a reference and writes
 * it moved, or writes it unchanged.
 */
#include "io/xlsx/read/formula_text_shift.h"

#include "model/column_letters.h"

namespace tablyx {

namespace {

// Zero-based, as ReadCellReference leaves columns after its decrement, so A is 0.
constexpr int64_t kLastColumn = 16383;  // XFD, the widest a file's formula names
// Rows stay one-based, so this is the last row number itself.
constexpr int64_t kLastRow = 1048576;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.' || c == '$'; }

struct CellReference {
  bool columnAbsolute = false, rowAbsolute = false;
  int64_t column = 0, row = 0;
};

// "B7", "$B$7", "b7": up to three letters and a row number; nothing else.
bool ReadCellReference(std::string_view word, CellReference& out) {
  size_t i = 0;
  if (i < word.size() && word[i] == '$') {
    out.columnAbsolute = true;
    ++i;
  }
  size_t letters = i;
  while (i < word.size() && IsLetter(word[i])) {
    // Clearing bit 0x20 turns a lower-case ASCII letter into its capital, so "b7" and "B7" name
    // the same column.
    char c = static_cast<char>(word[i] & ~0x20);
    // Letters count in base 26 with A as 1: "AB" gives 1*26+2 = 28, which the decrement below
    // makes the zero-based 27.
    out.column = out.column * 26 + (c - 'A' + 1);
    ++i;
  }
  // A word with no letters, or four or more, is no reference; "SUM" passes here but fails the
  // digit check below.
  if (i == letters || i - letters > 3) return false;
  --out.column;
  if (i < word.size() && word[i] == '$') {
    out.rowAbsolute = true;
    ++i;
  }
  size_t digits = i;
  while (i < word.size() && IsDigit(word[i]) && out.row <= kLastRow) out.row = out.row * 10 + (word[i++] - '0');
  // The whole word must be used, so "A1B" fails. The row loop stops once the row passes kLastRow,
  // so a long run of digits cannot overflow, and the range check then rejects it.
  return i > digits && i == word.size() && out.row >= 1 && out.row <= kLastRow && out.column <= kLastColumn;
}

void AppendShifted(std::string& out, std::string_view word, int64_t columns, int64_t rows) {
  CellReference ref;
  if (!ReadCellReference(word, ref)) {
    out.append(word);
    return;
  }
  // '$' parts keep their position: "$B7" moved by 2 columns and 3 rows becomes "$B10".
  int64_t column = ref.columnAbsolute ? ref.column : ref.column + columns;
  int64_t row = ref.rowAbsolute ? ref.row : ref.row + rows;
  // A move off the sheet, such as "A1" by -1 columns, writes the word unchanged instead of an
  // impossible reference.
  if (column < 0 || column > kLastColumn || row < 1 || row > kLastRow) {
    out.append(word);
    return;
  }
  if (ref.columnAbsolute) out.push_back('$');
  out.append(ColumnLetters(static_cast<int32_t>(column)));
  if (ref.rowAbsolute) out.push_back('$');
  out.append(std::to_string(row));
}

// The end of a quoted run that starts at i: "text" or 'sheet name', where a
// doubled quote stands for one inside.
size_t QuotedEnd(std::string_view text, size_t i) {
  char quote = text[i];
  size_t j = i + 1;
  while (j < text.size()) {
    if (text[j] == quote) {
      if (j + 1 < text.size() && text[j + 1] == quote) {
        j += 2;
        continue;
      }
      return j + 1;
    }
    ++j;
  }
  // An unclosed quote runs to the end, so the rest of the text is copied unshifted.
  return text.size();
}

}  // namespace

std::string ShiftFormulaText(std::string_view text, int32_t columns, int32_t rows) {
  std::string out;
  out.reserve(text.size() + 8);
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '"' || c == '\'') {
      size_t end = QuotedEnd(text, i);
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    if (!IsWordCharacter(c)) {
      out.push_back(c);
      ++i;
      continue;
    }
    size_t start = i;
    while (i < text.size() && IsWordCharacter(text[i])) ++i;
    std::string_view word = text.substr(start, i - start);
    // Spaces between a word and '(' still mark a call, so "LOG10 (" is kept as a function name
    // even though LOG10 reads as a cell reference.
    size_t next = i;
    while (next < text.size() && text[next] == ' ') ++next;
    bool call = next < text.size() && text[next] == '(';
    // Words starting with a digit are numbers such as "1.5", and are never shifted.
    bool startsWithDigit = IsDigit(word.front());
    if (call || startsWithDigit) out.append(word);
    else AppendShifted(out, word, columns, rows);
  }
  return out;
}

}  // namespace tablyx
