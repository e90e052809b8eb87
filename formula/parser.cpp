#include "formula/parser.h"

#include <algorithm>

#include "formula/chain_node.h"
#include "formula/function_table.h"
#include "formula/nodes.h"
#include "formula/references.h"
#include "formula/tokenizer.h"

namespace tablyx {

namespace {

// Evaluation, the walks, ToText and the release of a tree all recurse once
// per level, so a deeper tree is refused as a syntax error. The parser's own
// recursion is bounded too, just above what reading back the text of the
// deepest tree takes (about one nested expression per level).
constexpr int kMaxDepth = 500;
constexpr int kMaxNesting = kMaxDepth + 16;
// Runs of this many operators or more become one chain node: a sum of ten
// thousand terms is flat, not ten thousand levels deep.
constexpr size_t kChainLength = 64;

struct Parsed {
  std::unique_ptr<ExprNode> node;
  int depth = 0;
  explicit operator bool() const { return node != nullptr; }
};

bool Is(const std::string& token, char c) { return token.size() == 1 && token[0] == c; }

bool IsComparison(const std::string& token) { return Is(token, '=') || Is(token, '>') || Is(token, '<'); }

// "B7", "$B$7": nothing before or after, which a file's reference must be
// ("A1^2" and "A1 B1" read as A1 otherwise).
bool IsWholeReference(std::string_view token) {
  size_t i = 0, n = token.size();
  if (i < n && token[i] == '$') ++i;
  const size_t letters = i;
  while (i < n && token[i] >= 'A' && token[i] <= 'Z') ++i;
  if (i == letters) return false;
  if (i < n && token[i] == '$') ++i;
  const size_t digits = i;
  while (i < n && token[i] >= '0' && token[i] <= '9') ++i;
  return i > digits && i == n;
}

bool IsUnclosedLiteral(const std::string& token) {
  return !token.empty() && token.front() == '"' && (token.size() < 2 || token.back() != '"');
}


// The grammar of formulas, one parsing function below per production, in this
// order. Quoted texts are tokens, { } repeats, [ ] may be left out.
//
//   formula       = "=" expression                 (tokens after it are ignored
//                                                   when typed; in a file they
//                                                   are more than we can read)
//   expression    = term { ("+" | "-") term }
//                   where a term followed by "&" is joined with the whole rest:
//                   term "&" expression
//   condition     = "(" condition ")" | expression ("=" | ">" | "<") expression
//   term          = factor { ("*" | "/") factor }
//   factor        = "(" expression ")" | function call | primary
//   primary       = text literal | number | reference | any other token (a text)
//                   that is not followed by "(" (a call of a function we lack)
//
// A file's formula must be read completely: what the language lacks there
// (a word, "^", "%", "<>", a unary minus, another sheet's cells) fails rather
// than read as a different formula, so the file's text can be kept.
//   reference     = a cell in A1 notation, "$" marking the absolute parts
//   range         = reference ":" reference
//   range or reference = reference [ ":" reference ]
//   function call = function name "(" arguments ")", one argument per letter of
//                   the function's signature, separated by ";" (by "," in
//                   English): expression, condition, list, range or reference,
//                   or a single reference
//   list          = item { separator item },   item = range | expression
//
// Precedence and grouping: "*" and "/" bind tighter than "+" and "-", and both
// group from the left ("a-b-c" is (a-b)-c). "&" takes the term right before it
// and everything after it, so it groups from the right and below the sum it
// ends: "a+b&c+d" is a+(b&(c+d)), "a*b&c" is (a*b)&c. Comparisons exist only
// as conditions; elsewhere "=", ">" and "<" end the expression.
class Parser {
 public:
  Parser(const std::vector<std::string>& tokens, Sheet& sheet, Language language)
      : tokens_(tokens),
        sheet_(sheet),
        language_(language),
        separator_(language == Language::EN ? ',' : ';'),
        complete_(language == Language::EN) {}

  std::unique_ptr<ExprNode> Formula() {
    if (!Is(Take(), '=')) return nullptr;
    Parsed tree = Expression();
    if (!tree) return nullptr;
    if (complete_ && !Peek().empty()) return nullptr;
    // An open quote swallows the rest of the text: whatever it held is lost.
    for (size_t i = position_; i < tokens_.size(); ++i)
      if (IsUnclosedLiteral(tokens_[i])) return nullptr;
    return std::move(tree.node);
  }

 private:
  // Counts the expressions and conditions being parsed, one inside another.
  class Nesting {
   public:
    explicit Nesting(Parser& parser) : parser_(parser) { ++parser_.nesting_; }
    ~Nesting() { --parser_.nesting_; }
    bool TooDeep() const { return parser_.nesting_ > kMaxNesting; }

   private:
    Parser& parser_;
  };

  const std::string& Peek() const { return tokens_[position_]; }
  // Reading past the last token stays on it (the empty end token).
  const std::string& Take() {
    const std::string& token = tokens_[position_];
    if (position_ + 1 < tokens_.size()) ++position_;
    return token;
  }
  bool Accept(char c) {
    if (!Is(Peek(), c)) return false;
    Take();
    return true;
  }

  template <class Node>
  static Parsed Binary(char op, Parsed left, Parsed right) {
    int depth = std::max(left.depth, right.depth) + 1;
    if (depth > kMaxDepth) return {};
    return {std::make_unique<Node>(op, std::move(left.node), std::move(right.node)), depth};
  }

  // first, when given, is the already parsed first factor.
  Parsed Expression(Parsed first = {}) {
    Nesting nesting(*this);
    if (nesting.TooDeep()) return {};
    Parsed term = Term(std::move(first));
    if (!term || !IsExpressionOperator(Peek())) return term;
    Run run(*this);
    run.operands.push_back(std::move(term));
    while (IsExpressionOperator(Peek())) {
      run.operators.push_back(Take()[0]);
      run.operands.push_back(Term({}));
      if (!run.operands.back()) return {};
    }
    if (run.operators.size() >= kChainLength)
      return Chain(ChainNode::Kind::kExpression, run.operands, std::move(run.operators));
    return JoinExpression(run.operands, run.operators);
  }

  // The operands and operators of one run, in lists that runs pass on to
  // each other, across formulas too: a load reads formula after formula, and
  // each run should not cost an allocation.
  struct Run {
    using Lists = std::pair<std::vector<Parsed>, std::vector<char>>;
    explicit Run(Parser&) {
      std::vector<Lists>& spare = Spare();
      if (spare.empty()) return;
      operands = std::move(spare.back().first);
      operators = std::move(spare.back().second);
      spare.pop_back();
    }
    ~Run() {
      if (operators.capacity() > 4096) return;  // a huge run's lists go
      operands.clear();
      operators.clear();
      Spare().emplace_back(std::move(operands), std::move(operators));
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    static std::vector<Lists>& Spare() {
      static thread_local std::vector<Lists> spare;
      return spare;
    }
    std::vector<Parsed> operands;
    std::vector<char> operators;
  };

  static bool IsExpressionOperator(const std::string& token) {
    return Is(token, '+') || Is(token, '-') || Is(token, '&');
  }

  // A short run as binary nodes: sums from the left, and each "&" joining the
  // term before it with the whole rest. The "&" joints are gathered and then
  // joined from the end, so that the joining does not recurse.
  static Parsed JoinExpression(std::vector<Parsed>& terms, const std::vector<char>& operators) {
    struct Joint {
      Parsed sum;
      char sumOperator;
      Parsed term;
    };
    std::vector<Joint> joints;
    Parsed sum;
    char sumOperator = 0;
    for (size_t i = 0; i < terms.size(); ++i) {
      const char after = i < operators.size() ? operators[i] : 0;
      if (after == '&') {
        joints.push_back({std::move(sum), sumOperator, std::move(terms[i])});
        sum = {};
        continue;
      }
      sum = sum ? Binary<OperatorNode>(sumOperator, std::move(sum), std::move(terms[i])) : std::move(terms[i]);
      if (!sum) return {};
      sumOperator = after;
    }
    for (; !joints.empty(); joints.pop_back()) {
      Joint& joint = joints.back();
      sum = Binary<OperatorNode>('&', std::move(joint.term), std::move(sum));
      if (sum && joint.sum) sum = Binary<OperatorNode>(joint.sumOperator, std::move(joint.sum), std::move(sum));
      if (!sum) return {};
    }
    return sum;
  }

  // A long run as one node, which neither recurses nor nests per operand.
  static Parsed Chain(ChainNode::Kind kind, std::vector<Parsed>& parts, std::vector<char> operators) {
    int depth = 0;
    std::vector<std::unique_ptr<ExprNode>> operands;
    operands.reserve(parts.size());
    for (Parsed& part : parts) {
      depth = std::max(depth, part.depth);
      operands.push_back(std::move(part.node));
    }
    if (depth + 1 > kMaxDepth) return {};
    return {std::make_unique<ChainNode>(kind, std::move(operands), std::move(operators)), depth + 1};
  }

  // A condition in parentheses and a comparison whose left operand begins
  // with a parenthesised expression ("(A1+1)>2", as ToText writes it) both
  // start with "(": the group is parsed first and tells which it is.
  Parsed Condition() {
    Nesting nesting(*this);
    if (nesting.TooDeep()) return {};
    if (!Is(Peek(), '(')) return Comparison(Expression());
    Take();
    bool isCondition = false;
    Parsed inner = ConditionOrExpression(isCondition);
    if (!inner || !Accept(')')) return {};
    if (isCondition) return inner;
    return Comparison(Expression(std::move(inner)));
  }

  // The inside of a parenthesised group within a condition.
  Parsed ConditionOrExpression(bool& isCondition) {
    Nesting nesting(*this);
    if (nesting.TooDeep()) return {};
    Parsed left;
    if (Is(Peek(), '(')) {
      Take();
      bool innerIsCondition = false;
      Parsed inner = ConditionOrExpression(innerIsCondition);
      if (!inner || !Accept(')')) return {};
      if (innerIsCondition) {
        isCondition = true;
        return inner;
      }
      left = Expression(std::move(inner));
    } else {
      left = Expression();
    }
    if (!left) return {};
    isCondition = IsComparison(Peek());
    return isCondition ? Comparison(std::move(left)) : std::move(left);
  }

  Parsed Comparison(Parsed left) {
    if (!left || !IsComparison(Peek())) return {};
    char op = Take()[0];
    Parsed right = Expression();
    if (!right) return {};
    return Binary<ComparisonNode>(op, std::move(left), std::move(right));
  }

  Parsed Term(Parsed first) {
    Parsed left = first ? std::move(first) : Factor();
    if (!left || !IsProductOperator(Peek())) return left;
    Run run(*this);
    run.operands.push_back(std::move(left));
    while (IsProductOperator(Peek())) {
      run.operators.push_back(Take()[0]);
      run.operands.push_back(Factor());
      if (!run.operands.back()) return {};
    }
    if (run.operators.size() >= kChainLength)
      return Chain(ChainNode::Kind::kProduct, run.operands, std::move(run.operators));
    Parsed product = std::move(run.operands[0]);
    for (size_t i = 0; i < run.operators.size() && product; ++i)
      product = Binary<OperatorNode>(run.operators[i], std::move(product), std::move(run.operands[i + 1]));
    return product;
  }

  static bool IsProductOperator(const std::string& token) { return Is(token, '*') || Is(token, '/'); }

  Parsed Factor() {
    const std::string& token = Peek();
    if (Is(token, '(')) {
      Take();
      Parsed inner = Expression();
      if (!inner || !Accept(')')) return {};
      return inner;
    }
    if (token.empty()) return {};  // the formula ends where a factor is due
    if (const FunctionDef* def = FindFunction(token, language_)) {
      Take();
      return FunctionCall(*def);
    }
    return Primary();
  }

  Parsed Primary() {
    const std::string& token = Take();
    if (token.front() == '"') {
      if (IsUnclosedLiteral(token)) return {};
      return Literal(token);
    }
    if (token.front() >= '0' && token.front() <= '9') {
      if (complete_ && !IsFileNumberToken(token)) return {};
      return Literal(token);
    }
    if (Is(Peek(), '(')) return {};  // a function this program lacks ("LOG10(" is no cell)
    if (Parsed reference = Reference(token)) return reference;
    if (complete_) return {};
    return Literal(token);
  }

  static Parsed Literal(const std::string& token) { return {std::make_unique<LiteralNode>(token), 1}; }

  Parsed Reference(const std::string& token) {
    RangeNode::Corner corner;
    if (complete_ && !IsWholeReference(token)) return {};
    if (!ReadReference(token, corner)) return {};
    return {std::make_unique<ReferenceNode>(sheet_, corner.column, corner.row, corner.columnAbsolute,
                                            corner.rowAbsolute),
            1};
  }

  Parsed Range(const std::string& first, const std::string& second) {
    if (complete_ && (!IsWholeReference(first) || !IsWholeReference(second))) {
      failed_ = true;
      return {};
    }
    std::unique_ptr<RangeNode> range = MakeRange(first, second, sheet_);
    if (range) blockCells_ += range->GetBlockSize();
    if (!range || blockCells_ > RangeCellLimit()) {
      failed_ = true;
      return {};
    }
    return {std::move(range), 1};
  }

  Parsed RangeOrReference() {
    const std::string& first = Peek();
    Parsed reference = Reference(first);
    if (!reference) return {};
    Take();
    if (!Is(Peek(), ':')) return reference;
    Take();
    return Range(first, Take());
  }

  // The function's name has been read.
  Parsed FunctionCall(const FunctionDef& def) {
    if (!Accept('(')) return {};
    std::vector<std::unique_ptr<ExprNode>> arguments;
    arguments.reserve(def.signature.size());
    int depth = 0;
    for (size_t i = 0; i < def.signature.size(); ++i) {
      if (i && !Accept(separator_)) return {};
      Parsed argument;
      switch (def.signature[i]) {
        case 'e': argument = Expression(); break;
        case 'b': argument = Condition(); break;
        case 'l': argument = List(); break;
        case 'r': argument = RangeOrReference(); break;
        default: argument = Reference(Take()); break;
      }
      if (!argument) return {};
      depth = std::max(depth, argument.depth);
      arguments.push_back(std::move(argument.node));
    }
    if (IsExactLookup(def) && Accept(separator_) && !ExactMatchFlag()) return {};
    if (!Accept(')') || depth + 1 > kMaxDepth) return {};
    return {std::make_unique<FunctionNode>(std::move(arguments), def, sheet_), depth + 1};
  }

  // Files give the lookups a fourth argument: FALSE or 0 asks for the exact
  // match that ours always make; TRUE or 1 would be another function.
  bool IsExactLookup(const FunctionDef& def) const {
    return language_ == Language::EN && (def.nameEN == "VLOOKUP" || def.nameEN == "HLOOKUP");
  }
  bool ExactMatchFlag() {
    const std::string& flag = Take();
    if (flag == "0") return true;
    if (flag != "FALSE") return false;
    if (Accept('(') && !Accept(')')) return false;
    return true;
  }

  Parsed List() {
    auto list = std::make_unique<ListNode>();
    int depth = 0;
    do {
      Parsed item = RangeItem();
      if (!item && !failed_) item = Expression();
      if (!item) return {};
      depth = std::max(depth, item.depth);
      list->AddItem(std::move(item.node));
    } while (Accept(separator_));
    if (depth + 1 > kMaxDepth) return {};
    return {std::move(list), depth + 1};
  }

  // "A1:B2" as a list item; none (with the cursor back) when the item is no
  // range, none with failed_ set when its second corner is no reference.
  Parsed RangeItem() {
    size_t mark = position_;
    RangeNode::Corner corner;
    const std::string& first = Take();
    if (ReadReference(first, corner) && Is(Peek(), ':')) {
      Take();
      return Range(first, Take());
    }
    position_ = mark;
    return {};
  }

  const std::vector<std::string>& tokens_;
  Sheet& sheet_;
  Language language_;
  char separator_;
  bool complete_;  // the whole text must be read, as for a file's formula
  size_t position_ = 0;
  int nesting_ = 0;
  int64_t blockCells_ = 0;  // the cells of all ranges read so far
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<ExprNode> ParseFormula(std::string_view text, Sheet& sheet, Language language) {
  // A load parses formula after formula: their tokens reuse one list.
  thread_local std::vector<std::string> spare;
  thread_local bool spareInUse = false;
  if (spareInUse) return Parser(Tokenize(text, language), sheet, language).Formula();
  spareInUse = true;
  TokenizeInto(text, language, spare);
  std::unique_ptr<ExprNode> tree = Parser(spare, sheet, language).Formula();
  if (spare.capacity() > 4096) std::vector<std::string>().swap(spare);
  spareInUse = false;
  return tree;
}

}  // namespace tablyx
