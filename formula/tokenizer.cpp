#include "formula/tokenizer.h"

#include "formula/parser.h"
#include "formula/upper_case.h"

namespace tablyx {

namespace {

bool IsSpecial(char c, char separator) {
  switch (c) {
    case '!': case '&': case '(': case ')': case '*': case '+': case '-': case '/':
    case ':': case '<': case '=': case '>':
      return true;
    default:
      return c == separator;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A run of ordinary characters becomes one upper-case token. Blanks around it
// carry no meaning ("= SUMME( A1 )"); a run of blanks alone is no token.
void CloseToken(std::vector<std::string>& tokens, std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return;
  tokens.emplace_back();
  AppendUpperCase(tokens.back(), text);
}

}  // namespace

void TokenizeInto(std::string_view text, Language language, std::vector<std::string>& tokens) {
  const char separator = language == Language::EN ? ',' : ';';
  tokens.clear();
  if (text.size() > kMaxFormulaBytes) text = {};
  int64_t depth = 0;
  size_t start = 0;  // where the pending run of ordinary characters began
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '"') {
      CloseToken(tokens, text.substr(start, i - start));
      // A literal without its closing quote runs to the end; the parser
      // refuses it.
      size_t close = text.find('"', i + 1);
      size_t end = close == std::string_view::npos ? text.size() : close + 1;
      tokens.emplace_back(text.substr(i, end - i));
      i = start = end;
      continue;
    }
    if (IsSpecial(c, separator)) {
      CloseToken(tokens, text.substr(start, i - start));
      tokens.emplace_back(1, c);
      if (c == '(') ++depth;
      else if (c == ')') --depth;
      start = i + 1;
    }
    ++i;
  }
  CloseToken(tokens, text.substr(start));
  for (; depth > 0; --depth) tokens.emplace_back(")");
  tokens.emplace_back();
}

bool IsFileNumberToken(std::string_view t) {
  size_t i = 0, n = t.size();
  auto digits = [&] {
    size_t from = i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    return i > from;
  };
  if (!digits()) return false;
  if (i < n && t[i] == '.') {
    ++i;
    digits();
  }
  if (i < n && t[i] == 'E') {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == n;
}

std::vector<std::string> Tokenize(std::string_view text, Language language) {
  std::vector<std::string> tokens;
  TokenizeInto(text, language, tokens);
  return tokens;
}

}  // namespace tablyx
