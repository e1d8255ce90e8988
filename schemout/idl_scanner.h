// The IDL scanner: turns preprocessed object-model IDL into the dialect's
// tokens, counting lines for the parser's messages.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace schemout {

// Token numbers; ":" ";" "{" "}" "(" ")" "," "*" "&" "=" "<" ">" are their own
// character codes, and 0 ends the input.
enum Token : int {
  EndOfInput = 0,
  Module = 257,
  Interface = 258,
  Readonly = 259,
  Attribute = 260,
  Implementation = 261,
  Number = 262,
  Ident = 263,
  Unsigned = 264,
  In = 265,
  Out = 266,
  Inout = 267,
  Passthru = 268,
  Typedef = 269,
  Releaseorder = 270,
  QobDefaultInit = 271,
  QobDestruct = 272,
  AdCreateConstraint = 273,
  AdUpdateConstraint = 274,
  AdDeleteConstraint = 275,
  AdConstraintPrototype = 276,
  Sequence = 277,
  Enum = 278,
  Struct = 279,
  Const = 280,
};

// Where the lines of the input came from, as the preprocessor's line markers
// ('# 12 "abc_.idl"') say: from physicalLine on, the input's lines are the
// lines of file counted from line.
struct LineOrigin {
  int physicalLine;
  std::string file;
  int line;
};

// The file and line that a line of the input came from; without a marker
// before it, the input's own line of the input file.
struct SourceLine {
  std::string file;
  int line;
};
SourceLine sourceLineOf(int physicalLine, const std::vector<LineOrigin>& origins, const std::string& inputFile);

// The keyword's word, or null for a token that is not a keyword.
const char* keywordText(int token);

// The longest text one token may have: the scanner's 16 KiB input buffer.
inline constexpr size_t kMaxTokenLength = 16384;

class IdlScanner {
public:
  // The input is the whole file as the text-mode reader delivered it.
  explicit IdlScanner(std::string_view input) : input_(input) {}

  // The next token; 0 at the end of the input. Errors are thrown as SchemoutError.
  int yylex();
  // The token's text: an identifier, a string literal's content, a number's
  // digits, a keyword or a single character.
  const std::string& text() const { return text_; }
  // The line counter: the line the last token ended on.
  int lineNumber() const { return lineNumber_; }
  // The line markers read so far, in input order.
  const std::vector<LineOrigin>& lineOrigins() const { return lineOrigins_; }

private:
  void skipBlanksAndPragmas();
  bool skipPragma();
  bool skipLineMarker();
  int scanWord();
  int scanLiteral();

  std::string_view input_;
  size_t pos_ = 0;
  int lineNumber_ = 1;
  std::string text_;
  std::vector<LineOrigin> lineOrigins_;
};

// A literal's raw text, from its opening quote to its closing one, without
// the quoting: the quotes go, a backslash before a quote leaves the quote, a
// backslash before a line feed goes with the line feed.
std::string unquoteLiteral(std::string_view raw);

}  // namespace schemout
