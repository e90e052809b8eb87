#include <algorithm>

#include "formula/date_time.h"
#include "formula/nodes.h"
#include "formula/tokenizer.h"
#include "formula/upper_case.h"

namespace tablyx {

namespace {

std::string_view Unquoted(std::string_view token) {
  if (token.size() >= 2 && token.front() == '"' && token.back() == '"') return token.substr(1, token.size() - 2);
  return token;
}

bool IsSpecial(char c, Language language) {
  switch (c) {
    case '!': case '&': case '(': case ')': case '*': case '+': case '-': case '/':
    case ':': case '<': case '=': case '>': case '"':
      return true;
    case ';': return language != Language::EN;
    case ',': return language == Language::EN;
    default: return false;
  }
}

// Whether the text, written bare, reads back as one literal token with the
// same text: it starts with a digit, holds no character that splits tokens,
// has no blank at its end and nothing the tokenizer would upper-case.
bool ReadsBackBare(std::string_view text, Language language) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  if (text.back() == ' ' || text.back() == '\t') return false;
  bool ascii = true;
  for (char c : text) {
    if (IsSpecial(c, language) || (c >= 'a' && c <= 'z')) return false;
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  }
  if (language == Language::EN && !IsFileNumberToken(text)) return false;  // files read such a number completely
  return ascii || UpperCase(text) == text;
}

// A date as text that reads back as the same date: a year of one or two
// characters would be taken as one of this century ("01.01.5" is 2005).
std::string DateLiteralText(const DateTime& date) {
  std::string text = DateText(date);
  if (date.year >= -9 && date.year <= 99) {
    std::string year = std::to_string(date.year < 0 ? -date.year : date.year);
    year.insert(0, 3 - year.size() - (date.year < 0), '0');
    if (date.year < 0) year.insert(0, 1, '-');
    text.erase(text.rfind('.') + 1);
    text += year;
  }
  return text;
}

}  // namespace

LiteralNode::LiteralNode(std::string_view token) : LiteralNode(MakeValue(Unquoted(token))) {}

LiteralNode::LiteralNode(ValuePtr value) : value_(std::move(value)), valueCell_(value_) {}

Cell* LiteralNode::Next() {
  pending_ = false;
  return &valueCell_;
}

std::string LiteralNode::ToText(Language language) const {
  std::string out;
  AppendText(out, language);
  return out;
}

void LiteralNode::AppendText(std::string& out, Language language) const {
  std::string_view text = value_->GetText();
  if (value_->GetKind() == ValueKind::Date) {
    out += '"';
    out += DateLiteralText(value_->GetDate());
    out += '"';
    return;
  }
  if (!value_->IsNumber()) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  // Workbook files carry "." as the decimal separator, unless the points
  // would make the text a date ("1,2,3" is a number, "1.2.3" a date).
  std::string number(text);
  bool pointsChangeIt = false;
  if (language == Language::EN && number.find(',') != std::string::npos) {
    std::replace(number.begin(), number.end(), ',', '.');
    DateTime date;
    pointsChangeIt = RecogniseDate(number, date);
    if (pointsChangeIt) number.assign(text);
  }
  // A number typed in quotes ("1;5", "3 äpfel") keeps its quotes, so that
  // it reads back as the same literal.
  bool bare = !pointsChangeIt && ReadsBackBare(number, language);
  if (!bare) out += '"';
  out += number;
  if (!bare) out += '"';
}

std::unique_ptr<ExprNode> LiteralNode::Shift(int32_t, int32_t) const {
  // Made again from the value's text, a literal gives back the same value.
  return std::make_unique<LiteralNode>(value_);
}

}  // namespace tablyx
