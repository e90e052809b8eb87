#include "formula/parser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "formula/nodes.h"
#include "formula/tokenizer.h"
#include "formula_test_sheet.h"

namespace tablyx {
namespace {

using Parser = FormulaSheet;

struct Case {
  std::string formula;
  std::string expected;
};

TEST_F(Parser, GroupsOperatorsAndReadsOperands) {
  Set("A1", "4");
  Set("A2", "2");
  const std::vector<Case> cases = {
      {"=1+2*3", "7"},
      {"=(1+2)*3", "9"},
      {"=2*(3+4)", "14"},
      {"=10-1-1-1", "7"},
      {"=8/2/2", "2"},
      {"=10-(2+3)", "5"},
      // "&" takes the product before it and the whole rest.
      {"=1+2&3+4", "28"},
      {"=2*3&4", "64"},
      {"=\"a\"&\"b\"&\"c\"", "abc"},
      // Tokens after the expression are ignored; open groups are closed.
      {"=1+2)", "3"},
      {"=(1+2", "3"},
      {"=A1:B2", "4"},
      {"=A1>2", "4"},
      // No unary minus; words become texts.
      {"=-5", "-"},
      {"=abc", "ABC"},
      {"=0-5", "-5"},
      {"=\"ab\"&\"cd\"", "abcd"},
      {"=\"5\"+1", "6"},
      {"=1/0", "+Infinity"},
      {"=A1/A2", "2"},
      {"=a$1*$a2", "8"},
      // Blanks around references and names are ignored; inside literals kept.
      {"= SUMME( A1 ; A2 )", "6"},
      {"=1+ (2)", "3"},
      {"=\" x \"&A2", " x 2"},
      // In "DE" the "," is part of a token: "A1,A2" reads as the reference A1.
      {"=SUMME(A1,A2)", "4"},
      {"=1,5*2", "3"},
      // The English name of a function is a text in "DE".
      {"=SUM", "SUM"},
  };
  for (const Case& c : cases) EXPECT_EQ(Result(c.formula), c.expected) << c.formula;
}

TEST_F(Parser, ReadsEnglishFormulas) {
  Set("A1", "4");
  const std::vector<Case> cases = {
      {"=SUM(A1,2)", "6"},
      {"=IF(A1>3,\"big\",\"small\")", "big"},
      {"=AVERAGE(2,4)", "3"},
      {"=AVG(2,4)", "3"},
      {"=1.5*2", "3"},
      {"=countif(A1,\"4\")", "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Result(c.formula, Language::EN), c.expected) << c.formula;
}

TEST_F(Parser, NamesCalledWithoutSuchFunctionAreSyntaxErrors) {
  Set("A1", "4");
  Set("A2", "5");
  Set("LOG10", "7");  // a cell named like the function
  for (const char* formula : {"=MAX(A1;A2)", "=LOG10(100)", "=log10(100)", "=A1(2)", "=1+FOO(1)", "=1 \"abc",
                              "=A1&\"x\" \"y"})
    EXPECT_EQ(Result(formula), kSyntaxError) << formula;
  // A word alone stays a text, as before.
  EXPECT_EQ(Result("=MAX"), "MAX");
  EXPECT_EQ(Result("=SUMME(1,2)", Language::EN), kSyntaxError);  // German names are no functions in "EN"
}

TEST_F(Parser, FileFormulasMustBeReadCompletely) {
  Set("A1", "4");
  // Forms the formula language lacks would read as another formula: none of
  // them parses from a file.
  for (const char* formula : {"=A1^2", "=A1*10%", "=A1<>3", "=A1>=3", "=A1>3", "=-A1", "=-5", "=Sheet2!A1",
                              "=SUM(E:E)", "=SUM(A1:A2) 7", "=1+2)", "=A1 B1", "=TRUE", "=\"a\"\"b\"", "=1.2.3",
                              "=MAX(A1:A2)", "=IF(A1>1,TRUE(),FALSE())", "=_xlfn.STDEV.S(A1:A2)",
                              "=VLOOKUP(1,A1:B3,2,TRUE)", "=VLOOKUP(1,A1:B3,2,1)", "=HLOOKUP(1,A1:C2,2,FALSE,1)",
                              "=VLOOKUP(1,A1:B3,2,)"})
    EXPECT_EQ(Result(formula, Language::EN), kSyntaxError) << formula;
  // Typed formulas keep their lenient reading.
  EXPECT_EQ(Result("=A1>3"), "4");
  EXPECT_EQ(Result("=1+2)"), "3");
}

TEST_F(Parser, RefusesWhatDoesNotParse) {
  const std::vector<std::string> broken = {
      "", "1+2", "=", "=1+", "=(", "=2*", "=1&",
      "=WENN(A1>=1;2;3)", "=WENN(A1;2;3)", "=WENN(A1>1;2)", "=WENN(A1>1;2;3;4)",
      "=ZUFALLSZAHL", "=ZUFALLSZAHL(1)", "=WURZEL()", "=WURZEL(1;2)", "=WURZEL;1",
      "=SUMME(1;)", "=SUMME()",
      // Unclosed text literals.
      "=\"offen", "=1&\"", "=SUMME(\"a)",
      // "c" and "r" arguments and range corners must be references.
      "=ZEILE(1)", "=ZEILE(A1:A2)", "=SPALTEN(x)", "=SPALTEN(A1:x)", "=SUMME(A1:1)", "=SUMME(A1:)",
      "=INDEX(B2:D4;1)",
      // A block too large to walk.
      "=SUMME(A1:A5000000)", "=ZEILEN(A1:ZZZ100000)", "=SUMME(A1:A3000000;B1:B3000000)",
  };
  for (const std::string& formula : broken) EXPECT_EQ(Result(formula), kSyntaxError) << formula;
}

TEST_F(Parser, ConditionsMayBeParenthesisedOrStartWithAGroup) {
  Set("A1", "2");
  const std::vector<Case> cases = {
      {"=WENN(A1>1;\"ja\";\"nein\")", "ja"},
      {"=WENN((A1>1);1;0)", "1"},
      {"=WENN(((A1<1));1;0)", "0"},
      {"=WENN((A1+1)>2;1;0)", "1"},
      {"=WENN(((1+2)*3)>8;1;0)", "1"},
      {"=WENN((1+2)*3=9;1;0)", "1"},
      {"=WENN(((A1+1)>2);1;0)", "1"},
      {"=WENN(1=(0+1);1;0)", "1"},
      {"=WENN(\"abc\"=\"ABC\";1;0)", "0"},
      // The texts are compared for "=", the numbers for ">" and "<".
      {"=WENN(A1=\"2\";1;0)", "1"},
      {"=WENN(A1>\"1x\";1;0)", "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Result(c.formula), c.expected) << c.formula;
  for (const char* broken : {"=WENN((A1+1);1;0)", "=WENN((A1>1)>2;1;0)", "=WENN((A1>1;1;0)"})
    EXPECT_EQ(Result(broken), kSyntaxError) << broken;
}

TEST_F(Parser, WritesFormulasBackInEitherLanguage) {
  const Language DE = Language::DE, EN = Language::EN;
  struct WriteCase {
    std::string formula;
    Language from, to;
    std::string written;
  };
  const std::vector<WriteCase> cases = {
      {"=(1+2)", DE, DE, "=(1+2)"},
      {"=1+2", DE, DE, "=(1+2)"},
      {"=A1+B1*2", DE, DE, "=(A1+(B1*2))"},
      {"=a+b&c+d", DE, DE, "=(\"A\"+(\"B\"&(\"C\"+\"D\")))"},
      {"=summe(a1:b2;c3)", DE, DE, "=SUMME(A1:B2;C3)"},
      {"=summe(a1:b2;c3)", DE, EN, "=SUM(A1:B2,C3)"},
      {"=SUM(A1:B2,C3)", EN, DE, "=SUMME(A1:B2;C3)"},
      {"=WENN(A1>1;\"ja\";\"nein\")", DE, DE, "=WENN(A1>1;\"ja\";\"nein\")"},
      {"=WENN((A1>1);1;0)", DE, EN, "=IF(A1>1,1,0)"},
      {"=WENN(A1+1>2;1;0)", DE, DE, "=WENN((A1+1)>2;1;0)"},
      {"=durchschnitt(1;2)", DE, EN, "=AVERAGE(1,2)"},
      {"=AVG(1,2)", EN, DE, "=DURCHSCHNITT(1;2)"},
      {"=zählenwenn(a1:a3;\"x\")", DE, EN, "=COUNTIF(A1:A3,\"x\")"},
      {"=$a$1+b$2-$c3", DE, DE, "=(($A$1+B$2)-$C3)"},
      {"=$1", DE, DE, "=$A1"},
      {"=A1B2", DE, DE, "=A1"},
      {"=ZUFALLSZAHL()", DE, EN, "=RAND()"},
      // Our lookups match exactly, which files say with a fourth argument.
      {"=SVERWEIS(\"kiwi\";A1:B3;2)", DE, EN, "=VLOOKUP(\"kiwi\",A1:B3,2,FALSE)"},
      {"=WVERWEIS(1;A1:C2;2)", DE, EN, "=HLOOKUP(1,A1:C2,2,FALSE)"},
      {"=VLOOKUP(1,A1:B3,2,FALSE)", EN, DE, "=SVERWEIS(1;A1:B3;2)"},
      {"=VLOOKUP(1,A1:B3,2,false())", EN, EN, "=VLOOKUP(1,A1:B3,2,FALSE)"},
      {"=HLOOKUP(1,A1:C2,2,0)", EN, DE, "=WVERWEIS(1;A1:C2;2)"},
      {"=HLOOKUP(1,A1:C2,2)", EN, EN, "=HLOOKUP(1,A1:C2,2,FALSE)"},
      // Numbers keep their typed form; files carry "." as decimal separator.
      {"=1,5+1e3", DE, DE, "=(1,5+1E3)"},
      {"=1,5+1e3", DE, EN, "=(1.5+1E3)"},
      {"=\"5\"", DE, DE, "=5"},
      {"=12abc", DE, DE, "=12ABC"},
      // Quoted numbers that would not read back bare keep their quotes.
      {"=\"1;5\"", DE, DE, "=\"1;5\""},
      {"=\"1;5\"", DE, EN, "=\"1;5\""},
      // A file reads a bare number completely, so only plain ones go bare.
      {"=10%", DE, DE, "=10%"},
      {"=10%", DE, EN, "=\"10%\""},
      {"=\"1 2\"", DE, EN, "=\"1 2\""},
      {"=1,2,3", DE, EN, "=\"1,2,3\""},
      {"=1,2", DE, EN, "=1.2"},
      {"=\"3 äpfel\"", DE, DE, "=\"3 äpfel\""},
      {"=\"1e3\"", DE, DE, "=\"1e3\""},
      {"=\" 7\"", DE, DE, "=\" 7\""},
      {"=\"NaN\"", DE, DE, "=\"NaN\""},
      // Texts and dates are written in quotes.
      {"=hallo", DE, DE, "=\"HALLO\""},
      {"=\"1.2.2016\"", DE, DE, "=\"01.02.2016\""},
      {"=\"1.2.5\"", DE, DE, "=\"01.02.2005\""},
      {"=\"1.2.005\"", DE, DE, "=\"01.02.005\""},
      {"=\"1.2.-05\"", DE, DE, "=\"01.02.-05\""},
      {"=\"1.2.-500\"", DE, DE, "=\"01.02.-500\""},
      {"=-", DE, DE, "=\"-\""},
  };
  for (const WriteCase& c : cases) EXPECT_EQ(Written(c.formula, c.from, c.to), c.written) << c.formula;
}

TEST_F(Parser, SurvivesHugeAndDeepInput) {
  // Nesting beyond what evaluation can recurse through is a syntax error,
  // reached without deep recursion of the parser.
  std::string deepGroups = "=" + std::string(100000, '(') + "1";
  EXPECT_EQ(Result(deepGroups), kSyntaxError);
  std::string nestedCalls = "=";
  for (int i = 0; i < 5000; ++i) nestedCalls += "WURZEL(";
  EXPECT_EQ(Result(nestedCalls + "1"), kSyntaxError);
  std::string nestedConditions = "=WENN(" + std::string(50000, '(') + "1>0";
  EXPECT_EQ(Result(nestedConditions), kSyntaxError);

  // A thousand nested parentheses still give a value.
  EXPECT_EQ(Result("=" + std::string(300, '(') + "2*3"), "6");

  // A megabyte-long list is read in one pass.
  std::string wide = "=SUMME(1";
  for (int i = 0; i < 250000; ++i) wide += ";1";
  EXPECT_EQ(Result(wide + ")"), "250001");
  // Ten megabytes are refused before a token is made.
  std::string tenMegabytes = "=1";
  while (tenMegabytes.size() < (10u << 20)) tenMegabytes += "+1";
  EXPECT_EQ(Tokenize(tenMegabytes, Language::DE), std::vector<std::string>{""});
  EXPECT_EQ(Result(tenMegabytes), kSyntaxError);
  std::string justBelow = "=SUMME(1" + std::string(kMaxFormulaBytes - 9, ' ') + ")";
  EXPECT_EQ(Result(justBelow), "1");

  // Trees as deep as allowed parse, evaluate and read back what ToText writes.
  std::vector<std::string> deepest = {"=", "=WENN("};
  for (int i = 0; i < 499; ++i) deepest[0] += "WURZEL(";
  deepest[0] += "1";
  // WENN, its comparison and 497 sums below it, each written in parentheses.
  deepest[1] += std::string(497, '(') + "1";
  for (int i = 0; i < 497; ++i) deepest[1] += "+1)";
  deepest[1] += ">0;1;0)";
  for (const std::string& formula : deepest) {
    std::unique_ptr<ExprNode> tree = ParseFormula(formula, sheet, Language::DE);
    ASSERT_NE(tree, nullptr) << formula.substr(0, 20);
    EXPECT_EQ(ParseFormula(formula + "+1", sheet, Language::DE), nullptr) << formula.substr(0, 20);
    std::string text = tree->ToText(Language::DE);
    std::unique_ptr<ExprNode> again = ParseFormula("=" + text, sheet, Language::DE);
    ASSERT_NE(again, nullptr) << text.substr(0, 20);
    EXPECT_EQ(again->ToText(Language::DE), text);
    EXPECT_EQ(again->Evaluate()->GetText(), tree->Evaluate()->GetText());
  }
}

TEST_F(Parser, LongFlatFormulasParseAndEvaluate) {
  // Only real nesting is limited: a run of operators is flat, however long.
  Set("A1", "2");
  std::string sum = "=1", joined = "=\"a\"", product = "=A1", mixed = "=0";
  for (int i = 0; i < 10000; ++i) sum += "+1";
  for (int i = 0; i < 100000; ++i) joined += "&1";
  for (int i = 0; i < 3000; ++i) product += "*A1/A1";
  // Sums, products and joints mixed group as a short formula groups them.
  const std::string shortMix = "1+2*3&4-1&5-\"7\"&A1";
  for (int i = 0; i < 100; ++i) mixed += "+0";
  mixed += "+" + shortMix;
  const std::pair<std::string, std::string> cases[] = {
      {sum, "10001"},
      {joined, "a" + std::string(100000, '1')},
      {product, "2"},
      {mixed, Result("=" + shortMix)},
  };
  for (const auto& [formula, expected] : cases) {
    SCOPED_TRACE(formula.substr(0, 30));
    std::unique_ptr<ExprNode> tree = ParseFormula(formula, sheet, Language::DE);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Evaluate()->GetText(), expected);
    // Written flat, read back to the same, in either language, and moved.
    for (Language language : {Language::DE, Language::EN}) {
      std::string text = tree->ToText(language);
      std::unique_ptr<ExprNode> again = ParseFormula("=" + text, sheet, language);
      ASSERT_NE(again, nullptr);
      EXPECT_EQ(again->ToText(language), text);
      EXPECT_EQ(again->Evaluate()->GetText(), expected);
      EXPECT_EQ(again->Shift(0, 0)->ToText(language), text);
    }
    // The cell walk lists what each operand reads, one after another.
    int cells = 0;
    tree->Reset();
    while (tree->HasNext() && tree->Next()) ++cells;
    EXPECT_GT(cells, 100);
  }
  EXPECT_NE(Result("=" + shortMix), kSyntaxError);
}

TEST_F(Parser, SurvivesRandomBytes) {
  std::mt19937 random(7);
  const std::string alphabet = "=+-*/&()<>:;,!\"$ aAbZ019.,\xc3\xa4\xff";
  for (int round = 0; round < 3000; ++round) {
    std::string text = "=";
    int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    for (Language language : {Language::DE, Language::EN}) {
      std::unique_ptr<ExprNode> tree = ParseFormula(text, sheet, language);
      if (!tree) continue;
      tree->Evaluate();
      std::string written = tree->ToText(language);
      std::unique_ptr<ExprNode> again = ParseFormula("=" + written, sheet, language);
      ASSERT_NE(again, nullptr) << text << " wrote " << written;
      EXPECT_EQ(again->ToText(language), written) << text;
    }
  }
}

// Random formula texts from the grammar: every one parses, and what ToText
// writes reads back to the same tree, within each language and across.
class FormulaGenerator {
 public:
  explicit FormulaGenerator(uint32_t seed) : random_(seed) {}

  std::string Expression(int depth) {
    if (depth <= 0 || Chance(3)) return Operand(depth);
    static const char kOperators[] = "+-*/&";
    std::string left = Expression(depth - 1), right = Expression(depth - 1);
    std::string joined = left + kOperators[Pick(5)] + right;
    return Chance(2) ? "(" + joined + ")" : joined;
  }

 private:
  bool Chance(int in) { return Pick(in) == 0; }
  size_t Pick(size_t n) { return random_() % n; }

  std::string Reference() {
    static const std::vector<std::string> kReferences = {"A1", "$B$2", "c$3", "$D4", "aa10", "$1", "XFD7"};
    return kReferences[Pick(kReferences.size())];
  }

  std::string Operand(int depth) {
    static const std::vector<std::string> kLiterals = {
        "1", "2,5", "1,2,3", "0", "1e3", "12abc", "\"3 äpfel\"", "\"1;5\"", "\"x,y\"", "\"text\"", "\"\"",
        "hallo", "\"1.2.2016\"", "\"1.1.000\"", "\" 7\"", "\"NaN\"", "-", "\"Ä\""};
    switch (Pick(depth > 0 ? 4 : 2)) {
      case 0: return kLiterals[Pick(kLiterals.size())];
      case 1: return Reference();
      default: return Call(depth - 1);
    }
  }

  std::string Call(int depth) {
    const auto& table = FunctionTable();
    const FunctionDef& def = table[Pick(table.size())];
    std::string text = def.nameDE + "(";
    for (size_t i = 0; i < def.signature.size(); ++i) {
      if (i) text += ";";
      switch (def.signature[i]) {
        case 'e': text += Expression(depth); break;
        case 'b': text += Condition(depth); break;
        case 'l': text += List(depth); break;
        case 'r': text += Chance(2) ? Reference() : Reference() + ":" + Reference(); break;
        default: text += Reference(); break;
      }
    }
    return text + ")";
  }

  std::string Condition(int depth) {
    static const char kComparisons[] = "=<>";
    std::string condition = Expression(depth) + kComparisons[Pick(3)] + Expression(depth);
    return Chance(4) ? "(" + condition + ")" : condition;
  }

  std::string List(int depth) {
    std::string text;
    size_t items = 1 + Pick(3);
    for (size_t i = 0; i < items; ++i) {
      if (i) text += ";";
      text += Chance(3) ? Reference() + ":" + Reference() : Expression(depth);
    }
    return text;
  }

  std::mt19937 random_;
};

TEST_F(Parser, WhatToTextWritesReadsBackToTheSameTree) {
  FormulaGenerator generator(2016);
  for (int round = 0; round < 2000; ++round) {
    std::string typed = "=" + generator.Expression(4);
    std::unique_ptr<ExprNode> tree = ParseFormula(typed, sheet, Language::DE);
    ASSERT_NE(tree, nullptr) << typed;
    std::string de = tree->ToText(Language::DE);
    std::string en = tree->ToText(Language::EN);

    std::unique_ptr<ExprNode> fromDe = ParseFormula("=" + de, sheet, Language::DE);
    ASSERT_NE(fromDe, nullptr) << de;
    EXPECT_EQ(fromDe->ToText(Language::DE), de);
    EXPECT_EQ(fromDe->ToText(Language::EN), en);

    std::unique_ptr<ExprNode> fromEn = ParseFormula("=" + en, sheet, Language::EN);
    ASSERT_NE(fromEn, nullptr) << en;
    EXPECT_EQ(fromEn->ToText(Language::EN), en);

    // DE -> EN -> DE: the decimal commas of numbers became points on the way.
    std::string back = fromEn->ToText(Language::DE);
    std::unique_ptr<ExprNode> again = ParseFormula("=" + back, sheet, Language::DE);
    ASSERT_NE(again, nullptr) << back;
    EXPECT_EQ(again->ToText(Language::DE), back);
    EXPECT_EQ(again->ToText(Language::EN), en);
  }
}

}  // namespace
}  // namespace tablyx
