// The errors that end a schemout run. The parser's and scanner's messages are
// reported with the line they were found on; the scanner's internal failures
// stand alone. Thrown, so that a run ends without ending the process.
#pragma once
#include <stdexcept>
#include <string>

namespace schemout {

// Messages of the dialect's parser and scanner, in their own words.
namespace msg {
inline constexpr const char* noParameters = "No parameters specified.";
inline constexpr const char* syntaxError = "syntax error";
inline constexpr const char* stackOverflow = "YACC stack overflow; increase YYMAXDEPTH above 40000";
inline constexpr const char* classNotFound = "Class not found";
inline constexpr const char* typeNotFound = "Type not found in class";
inline constexpr const char* parentNotFound = "Parent class not found!";
inline constexpr const char* ownAncestor = "Class cannot be its own ancestor!";
inline constexpr const char* undefinedMember = "Undefined method or attribute.";
inline constexpr const char* constraintNotFound = "Constraint modifier not found.";
inline constexpr const char* noMemory = "insufficient memory!";
inline constexpr const char* unexpectedToken = "Unexpected token given to LEX";
inline constexpr const char* bufferOverflow = "scanner error: input buffer overflow";
inline constexpr const char* readFailed = "fread() in scanner failed";
}  // namespace msg

class SchemoutError : public std::runtime_error {
public:
  enum class Kind {
    Reported,  // "Error on line %d." and "yyerror reports:%s"
    Internal,  // a scanner failure: the message alone between two line feeds
  };
  SchemoutError(Kind kind, int line, const std::string& message)
      : std::runtime_error(message), kind_(kind), line_(line) {}

  Kind kind() const { return kind_; }
  int line() const { return line_; }
  // The text the run writes on standard error.
  std::string report() const;

private:
  Kind kind_;
  int line_;
};

// yyerror: the error the parser reports at a line.
[[noreturn]] void reportError(int line, const std::string& message);
// A scanner failure without a line.
[[noreturn]] void scannerFailure(const std::string& message);

}  // namespace schemout
