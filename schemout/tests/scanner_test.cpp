// The IDL scanner: token numbers and texts, line counting, #pragma
// statements, string literals and the characters it refuses.
#include <gtest/gtest.h>

#include "idl_scanner.h"
#include "schema_dump.h"
#include "schemout_error.h"
#include "test_support.h"
#include "text_input.h"
#include "text_printer.h"

namespace schemout {
namespace {

using testing::errorReport;

// "<number> <quoted text> <line>" per token, the end of input included.
std::string tokenStream(const std::string& input) {
  // Scans until EndOfInput and records that final token too, so the golden text shows where the
  // input ended.
  IdlScanner scanner(input);
  std::string lines;
  for (;;) {
    int token = scanner.yylex();
    // The line number is read after each token, so it is the line where that token ended.
    lines += formatText("%d %s %d\n", token, quotedText(scanner.text()).c_str(), scanner.lineNumber());
    if (token == EndOfInput) return lines;
  }
}

// Returns the report of the SchemoutError thrown while scanning, or "" when the whole input scans.
std::string scanError(const std::string& input) {
  try {
    tokenStream(input);
  } catch (const SchemoutError& error) {
    return error.report();
  }
  return "";
}

TEST(IdlScanner, TokenStreamMatchesGolden) {
  EXPECT_EQ(tokenStream(testing::readFixture("tokens.i")), testing::readFixture("tokens.golden"));
}

// Every line feed becomes CR LF. textModeContent must drop each CR before LF, so that the tokens
// and line numbers match the LF input exactly.
TEST(IdlScanner, CrLfLinesGiveTheSameTokensAsLf) {
  std::string lf = testing::readFixture("tokens.i");
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(tokenStream(textModeContent(crlf)), tokenStream(lf));
}

// The preprocessor's line markers are skipped like blank lines and say
// which file and line each following line of the input came from.
TEST(IdlScanner, LineMarkersAreSkippedAndRemembered) {
  IdlScanner scanner("# 0 \"abc_.idl\"\n#line 7 \"<built-in>\"\n# 3 \"/idl/rvpart.idl\" 1 3\nA\n\n# 4 \"abc_.idl\" 2\nB");
  EXPECT_EQ(scanner.yylex(), Ident);
  EXPECT_EQ(scanner.text(), "A");
  // lineNumber counts physical lines, the skipped marker lines included.
  EXPECT_EQ(scanner.lineNumber(), 4);
  EXPECT_EQ(scanner.yylex(), Ident);
  EXPECT_EQ(scanner.lineNumber(), 7);
  EXPECT_EQ(scanner.yylex(), EndOfInput);
  const std::vector<LineOrigin>& origins = scanner.lineOrigins();
  ASSERT_EQ(origins.size(), 4u);
  EXPECT_EQ(origins[2].physicalLine, 4);
  EXPECT_EQ(origins[2].file, "/idl/rvpart.idl");
  EXPECT_EQ(origins[2].line, 3);
  struct Where {
    int physical;
    const char* file;
    int line;
  };
  for (const Where& w : {Where{4, "/idl/rvpart.idl", 3}, Where{5, "/idl/rvpart.idl", 4}, Where{7, "abc_.idl", 4},
                         Where{9, "abc_.idl", 6}}) {
    SourceLine at = sourceLineOf(w.physical, origins, "abc_.i");
    EXPECT_EQ(at.file, w.file) << w.physical;
    EXPECT_EQ(at.line, w.line) << w.physical;
  }
  // Without a marker before it a line is a line of the input itself.
  SourceLine plain = sourceLineOf(3, {}, "abc_.i");
  EXPECT_EQ(plain.file, "abc_.i");
  EXPECT_EQ(plain.line, 3);
}

TEST(IdlScanner, ControlZEndsTheInput) {
  EXPECT_EQ(tokenStream(textModeContent("a\x1a b")), "263 \"a\" 1\n0 \"\" 1\n");
}

TEST(IdlScanner, RefusesWhatNoRuleMatches) {
  struct Case {
    std::string input;
    int line;
  };
  const Case cases[] = {
      {"x\n\n$", 3},
      {"-1", 1},
      {"a / b", 1},
      {"+", 1},
      {"#pragma once\n", 1},
      {"#pragma pack(4);", 1},
      {"#pragma x = \"y\";", 1},
      {"\n#pragma\nx;", 2},
      {"a \\ b", 1},
      {"a\rb", 1},
      {std::string("a\0b", 3), 1},
      {"\"a\tb\nc\"", 1},
      {"\"a\rb\"", 1},
      {std::string("\"a\0\"", 4), 1},
      {"x\n\"abc\n", 2},
      // What only looks like a line marker.
      {"x # 1 \"a.idl\"\n", 1},
      {"# 1 a.idl\n", 1},
      {"# 1 \"a.idl\n", 1},
      {"# 1 \"a.idl\" x\n", 1},
      {"#line\n", 1},
      {"\n# \"a.idl\"\n", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scanError(c.input), errorReport(c.line, "Unexpected token given to LEX")) << quotedText(c.input);
}

TEST(IdlScanner, LiteralOpenAtEndOfInputIsASyntaxError) {
  // A literal still open at the end of input, with no line feed, gives a syntax error instead of
  // the LEX refusal. This holds even when the input ends in a backslash.
  EXPECT_EQ(scanError("x \"abc"), errorReport(1, "syntax error"));
  EXPECT_EQ(scanError("\"ab\\"), errorReport(1, "syntax error"));
}

// Only backslash-quote loses its backslash. Every other backslash pair stays as written, and tabs
// and UTF-8 bytes pass through unchanged.
TEST(IdlScanner, StringLiteralTexts) {
  struct Case {
    std::string input;
    std::string text;
  };
  const Case cases[] = {
      {"\"Part::owner\"", "Part::owner"},
      {"\"\"", ""},
      {"\"a\\\"b\"", "a\"b"},
      {"\"a\\nb\"", "a\\nb"},          // a backslash before any other character is itself
      {"\"a\\\\b\"", "a\\\\b"},
      {"\"{ return x/2; } // 100%\"", "{ return x/2; } // 100%"},
      {"\"\ttab first\"", "\ttab first"},
      {"\"caf\xc3\xa9\"", "caf\xc3\xa9"},
  };
  for (const Case& c : cases) {
    IdlScanner scanner(c.input);
    EXPECT_EQ(scanner.yylex(), Ident) << c.input;
    EXPECT_EQ(scanner.text(), c.text) << c.input;
    EXPECT_EQ(scanner.yylex(), EndOfInput) << c.input;
  }
}

TEST(IdlScanner, ContinuedLiteralCountsItsLines) {
  IdlScanner scanner("\"one\\\ntwo\\\nthree\" next");
  EXPECT_EQ(scanner.yylex(), Ident);
  EXPECT_EQ(scanner.text(), "onetwothree");
  EXPECT_EQ(scanner.yylex(), Ident);
  EXPECT_EQ(scanner.lineNumber(), 3);
}

TEST(IdlScanner, UnquoteLiteralDropsTheQuoting) {
  // The surrounding quotes are stripped, backslash-quote becomes a quote and backslash-newline
  // vanishes. A missing closing quote is accepted: "\"x" gives "x".
  EXPECT_EQ(unquoteLiteral("\"a\\\"b\\\nc\""), "a\"bc");
  EXPECT_EQ(unquoteLiteral("\"\""), "");
  EXPECT_EQ(unquoteLiteral("\"x"), "x");
}

TEST(IdlScanner, TokenLongerThanTheInputBufferIsRefused) {
  // A token of exactly kMaxTokenLength characters is accepted, and one more character overflows.
  // The quotes of a literal count toward the limit, so kMaxTokenLength letters inside quotes
  // already overflow. Digits overflow at the same length as letters.
  std::string fits(kMaxTokenLength, 'a');
  IdlScanner scanner(fits);
  EXPECT_EQ(scanner.yylex(), Ident);
  EXPECT_EQ(scanner.text().size(), kMaxTokenLength);

  // The overflow report carries no line number and starts with a line feed, unlike errorReport.
  const std::string overflow = "\nscanner error: input buffer overflow\n";
  EXPECT_EQ(scanError(std::string(kMaxTokenLength + 1, 'a')), overflow);
  EXPECT_EQ(scanError("\"" + std::string(kMaxTokenLength, 'b') + "\""), overflow);
  EXPECT_EQ(scanError(std::string(kMaxTokenLength + 1, '7')), overflow);
}

}  // namespace
}  // namespace schemout
