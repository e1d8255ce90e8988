// The IDL scanner, written by hand: at each position the longest match of
// the dialect's token rules, the first rule winning a tie.
#include "idl_scanner.h"

#include <array>

#include "schemout_error.h"
#include "text_case.h"

namespace schemout {

namespace {

struct Keyword {
  const char* word;
  int token;
};

constexpr std::array<Keyword, 22> kKeywords{{
    {"module", Module},
    {"interface", Interface},
    {"readonly", Readonly},
    {"attribute", Attribute},
    {"implementation", Implementation},
    {"unsigned", Unsigned},
    {"in", In},
    {"out", Out},
    {"inout", Inout},
    {"passthru", Passthru},
    {"typedef", Typedef},
    {"releaseorder", Releaseorder},
    {"qobDefaultInit", QobDefaultInit},
    {"qobDestruct", QobDestruct},
    {"adCreateConstraint", AdCreateConstraint},
    {"adUpdateConstraint", AdUpdateConstraint},
    {"adDeleteConstraint", AdDeleteConstraint},
    {"adConstraintPrototype", AdConstraintPrototype},
    {"sequence", Sequence},
    {"enum", Enum},
    {"struct", Struct},
    {"const", Const},
}};

constexpr std::string_view kSingleCharTokens = ":;{}(),*&=<>";
constexpr std::string_view kPragma = "#pragma";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What a #pragma statement may hold before its closing ";".
bool isPragmaChar(char c) {
  return c == '\t' || c == ' ' || isIdentifierChar(c) || c == ',' || c == ':' || c == '=';
}

}  // namespace

const char* keywordText(int token) {
  for (const Keyword& k : kKeywords)
    if (k.token == token) return k.word;
  return nullptr;
}

int IdlScanner::yylex() {
  skipBlanksAndPragmas();
  text_.clear();
  if (pos_ >= input_.size()) return EndOfInput;
  char c = input_[pos_];
  if (isIdentifierChar(c)) return scanWord();
  if (c == '"') return scanLiteral();
  if (kSingleCharTokens.find(c) != std::string_view::npos) {
    ++pos_;
    text_.assign(1, c);
    return static_cast<unsigned char>(c);
  }
  // A backslash outside a literal, "#" that starts no #pragma statement, a
  // lone carriage return, a NUL byte and every other character.
  reportError(lineNumber_, msg::unexpectedToken);
}

void IdlScanner::skipBlanksAndPragmas() {
  while (pos_ < input_.size()) {
    char c = input_[pos_];
    if (c == ' ' || c == '\t' || c == '\x1a') {
      ++pos_;
    } else if (c == '\n') {
      ++lineNumber_;
      ++pos_;
    } else if (c == '#' && (skipPragma() || skipLineMarker())) {
      continue;
    } else {
      return;
    }
  }
}

// "#pragma", then only the pragma characters, then ";": the whole statement
// is skipped. Anything else leaves "#" to be rejected.
bool IdlScanner::skipPragma() {
  if (input_.substr(pos_, kPragma.size()) != kPragma) return false;
  size_t end = pos_ + kPragma.size();
  while (end < input_.size() && isPragmaChar(input_[end])) ++end;
  if (end >= input_.size() || input_[end] != ';') return false;
  pos_ = end + 1;
  return true;
}

// A line marker of the C preprocessor, alone on its line: "#", blanks, an
// optional "line", the number of the next line, blanks, the file name in
// quotes and, for "#" markers, flags. It is skipped up to its line feed and
// remembered; anything else leaves "#" to be rejected.
bool IdlScanner::skipLineMarker() {
  if (pos_ > 0 && input_[pos_ - 1] != '\n') return false;
  size_t at = pos_ + 1;
  auto skipBlanks = [&] {
    size_t start = at;
    while (at < input_.size() && (input_[at] == ' ' || input_[at] == '\t')) ++at;
    return at > start;
  };
  skipBlanks();
  if (input_.substr(at, 4) == "line") {
    at += 4;
    if (!skipBlanks()) return false;
  }
  size_t digits = at;
  while (at < input_.size() && isDigit(input_[at]) && at - digits < 9) ++at;
  if (at == digits || !skipBlanks() || at >= input_.size() || input_[at] != '"') return false;
  int line = std::stoi(std::string(input_.substr(digits, at - digits)));
  size_t close = input_.find_first_of("\"\n", at + 1);
  if (close == std::string_view::npos || input_[close] != '"') return false;
  std::string file(input_.substr(at + 1, close - at - 1));
  size_t end = input_.find('\n', close);
  if (end == std::string_view::npos) end = input_.size();
  for (size_t i = close + 1; i < end; ++i)
    if (input_[i] != ' ' && input_[i] != '\t' && !isDigit(input_[i])) return false;
  lineOrigins_.push_back({lineNumber_ + 1, std::move(file), line});
  pos_ = end;
  return true;
}

SourceLine sourceLineOf(int physicalLine, const std::vector<LineOrigin>& origins, const std::string& inputFile) {
  SourceLine where{inputFile, physicalLine};
  for (const LineOrigin& origin : origins) {
    if (origin.physicalLine > physicalLine) break;
    where = {origin.file, origin.line + (physicalLine - origin.physicalLine)};
  }
  return where;
}

// Letters, digits and "_": a number when all digits, a keyword when it is one
// exactly, else an identifier.
int IdlScanner::scanWord() {
  size_t start = pos_;
  bool allDigits = true;
  while (pos_ < input_.size() && isIdentifierChar(input_[pos_])) {
    allDigits = allDigits && isDigit(input_[pos_]);
    ++pos_;
  }
  if (pos_ - start > kMaxTokenLength) scannerFailure(msg::bufferOverflow);
  text_.assign(input_.substr(start, pos_ - start));
  if (allDigits) return Number;
  for (const Keyword& k : kKeywords)
    if (text_ == k.word) return k.token;
  return Ident;
}

// A string literal: every byte but the double quote, the backslash, line
// feed, carriage return and NUL belongs to it; a backslash before a quote
// keeps the quote in the text, a backslash before a line feed continues the
// literal on the next line, and any other backslash is itself.
int IdlScanner::scanLiteral() {
  size_t start = pos_++;
  for (;;) {
    if (pos_ - start > kMaxTokenLength) scannerFailure(msg::bufferOverflow);
    if (pos_ >= input_.size()) reportError(lineNumber_, msg::syntaxError);
    char c = input_[pos_];
    if (c == '"') break;
    if (c == '\n' || c == '\r' || c == '\0') reportError(lineNumber_, msg::unexpectedToken);
    if (c == '\\' && pos_ + 1 < input_.size()) {
      char next = input_[pos_ + 1];
      if (next == '\n') ++lineNumber_;
      if (next == '\n' || next == '"') ++pos_;
    }
    ++pos_;
  }
  ++pos_;  // the closing quote
  text_ = unquoteLiteral(input_.substr(start, pos_ - start));
  return Ident;
}

std::string unquoteLiteral(std::string_view raw) {
  std::string text;
  size_t i = 0;
  if (!raw.empty() && raw[0] == '"') i = 1;
  for (; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\\' && i + 1 < raw.size() && raw[i + 1] == '\n') {
      ++i;
    } else if (c == '\\' && i + 1 < raw.size() && raw[i + 1] == '"') {
      text.push_back('"');
      ++i;
    } else if (c == '"' && i + 1 == raw.size()) {
      break;
    } else {
      text.push_back(c);
    }
  }
  return text;
}

}  // namespace schemout
