#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/tokenizer.h"

namespace tablyx {
namespace {

struct TokenCase {
  std::string text;
  Language language;
  std::vector<std::string> tokens;  // without the end token
};

TEST(Tokenize, SplitsAtSpecialCharactersAndUpperCases) {
  const Language DE = Language::DE, EN = Language::EN;
  const std::vector<TokenCase> cases = {
      {"=summe(a1:b2;3)", DE, {"=", "SUMME", "(", "A1", ":", "B2", ";", "3", ")"}},
      {"=A1&\"x y\"", DE, {"=", "A1", "&", "\"x y\"", }},
      // Open parentheses are closed at the end; extra ones add nothing.
      {"=(1+2", DE, {"=", "(", "1", "+", "2", ")"}},
      {"=((1", DE, {"=", "(", "(", "1", ")", ")"}},
      {"=1)+2", DE, {"=", "1", ")", "+", "2"}},
      // The separator of the other language is an ordinary character.
      {"=1,5;2", DE, {"=", "1,5", ";", "2"}},
      {"=1,5;2", EN, {"=", "1", ",", "5;2"}},
      // Blanks around a token mean nothing; blanks alone are no token.
      {"= SUMME( A1 ; A2 )", DE, {"=", "SUMME", "(", "A1", ";", "A2", ")"}},
      {"=1+ (2)", DE, {"=", "1", "+", "(", "2", ")"}},
      {"=hallo welt", DE, {"=", "HALLO WELT"}},
      // Literals keep their case and their blanks.
      {"=\" a b \"&\"\"", DE, {"=", "\" a b \"", "&", "\"\""}},
      {"=x\"y\"z", DE, {"=", "X", "\"y\"", "Z"}},
      {"=\"offen", DE, {"=", "\"offen"}},
      {"=zählenwenn(ö;é)", DE, {"=", "ZÄHLENWENN", "(", "Ö", ";", "É", ")"}},
      {"=!<>*/-", DE, {"=", "!", "<", ">", "*", "/", "-"}},
      {"", DE, {}},
  };
  for (const TokenCase& c : cases) {
    std::vector<std::string> expected = c.tokens;
    expected.emplace_back();
    EXPECT_EQ(Tokenize(c.text, c.language), expected) << c.text;
  }
}

TEST(Tokenize, KeepsBytesThatAreNoUtf8) {
  std::vector<std::string> tokens = Tokenize("=a\xff\xc3", Language::DE);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[1], "A\xff\xc3");
}

}  // namespace
}  // namespace tablyx
