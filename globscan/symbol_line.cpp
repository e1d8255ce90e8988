// The rules by which the checker picks external symbols and global variables
// out of a listing line.
#include "symbol_line.h"

namespace {

constexpr char kBlank = ' ';

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool contains(std::string_view line, std::string_view word) { return line.find(word) != std::string_view::npos; }

// The symbol's value is the field after the first blank. Listings print it in
// hexadecimal ("0000000C"), and only whether it is zero matters, so it is read
// the way strtoul reads base 16 without building the number.
bool valueIsNonZero(std::string_view line) {
  std::size_t i = line.find(kBlank);
  if (i == std::string_view::npos) return false;
  ++i;
  while (i < line.size() && isSpace(line[i])) ++i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  if (i + 2 < line.size() && line[i] == '0' && (line[i + 1] == 'x' || line[i + 1] == 'X') && isHexDigit(line[i + 2]))
    i += 2;
  for (; i < line.size() && isHexDigit(line[i]); ++i)
    if (line[i] != '0') return true;
  return false;
}

// A member function shows its readable form, "A::f(...)"; for a C name the
// "()" of the type column marks a function.
bool isFunction(std::string_view line, bool bareName) {
  std::size_t scope = line.find("::");
  if (scope != std::string_view::npos && line.find('(', scope + 2) != std::string_view::npos) return true;
  return bareName && contains(line, "()");
}

}  // namespace

std::optional<ExternalSymbol> findExternalSymbol(std::string_view line) {
  std::size_t external = line.find("External");
  if (external == std::string_view::npos) return std::nullopt;
  bool nonZero = valueIsNonZero(line);
  if (!nonZero && contains(line, "UNDEF")) return std::nullopt;
  std::size_t bar = line.find('|', external);
  if (bar == std::string_view::npos) return std::nullopt;
  std::size_t start = line.find_first_not_of(kBlank, bar + 1);
  if (start == std::string_view::npos || line[start] == '\n') return std::nullopt;

  ExternalSymbol symbol;
  std::size_t blank = line.find(kBlank, start);
  bool bareName = blank == std::string_view::npos;
  // A name without a readable form is a C name: drop the compiler's leading underscore.
  symbol.name = bareName ? line.substr(start + 1) : line.substr(start, blank - start);
  symbol.globalVariable = nonZero && !isFunction(line, bareName);
  return symbol;
}
