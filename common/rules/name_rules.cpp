// The name rules of both roads, of file names and of constraint texts.
#include "name_rules.h"

#include "cpp_identifier.h"
#include "cpp_keywords.h"

// Any value other than Cache reads as the server road.
const char* codeRoadName(CodeRoad road) { return road == CodeRoad::Cache ? "cache C++" : "server IDL"; }

// Only isCppKeywordWord's list counts, so contextual words such as "final" pass.
bool isServerIdentifier(std::string_view name) { return isAsciiIdentifier(name) && !isCppKeywordWord(name); }

// The length is checked before the identifier test, so an overlong name gets the length message.
// The server test comes last and runs only on names the cache road already accepts.
std::string identifierProblem(std::string_view name, CodeRoad road) {
  if (name.empty()) return "is missing";
  if (name.size() > kModelNameLengthMax) return "is longer than the 199 characters the model holds";
  if (!isCppIdentifier(name)) return "is not a C++ identifier";
  if (road == CodeRoad::Server && !isServerIdentifier(name)) {
    // The first byte that is no ASCII letter, digit or "_" says what is wrong.
    for (char c : name) {
      auto byte = static_cast<unsigned char>(c);
      // Because isCppIdentifier has passed, the name is no keyword, so the server test fails only
      // for "$" or a byte beyond ASCII. "a$b" yields holds "$", while the first byte beyond ASCII
      // ends the scan and leads to the message after the loop.
      if (byte >= 0x80) break;
      if (!isAsciiIdentifierChar(c))
        return std::string("holds \"") + c +
               "\", which the server IDL cannot carry: its names hold ASCII letters, digits and \"_\" only";
    }
    return "holds a character beyond ASCII, which the server IDL cannot carry";
  }
  return {};
}

// Counts bytes; a type of exactly 50 passes.
std::string serverTypeProblem(std::string_view type) {
  if (type.size() > kServerTypeLengthMax)
    return "is longer than the 50 characters that the server code holds for a type";
  return {};
}

// The identifier test comes first, so a long name that is not an identifier gets that message.
std::string constraintNameProblem(std::string_view word) {
  if (!isServerIdentifier(word)) return "is no method name (ASCII letters, digits and \"_\", no digit first, no keyword)";
  if (word.size() > kModelNameLengthMax) return "is longer than the 199 characters the model holds";
  return {};
}

const char* const kFileNameRule =
    "a name that names a file is not blank, holds no \"/\", \"\\\", \"%\", \"<\", \">\" or control character and "
    "has at most 199 bytes";

// A forbidden or control byte anywhere is reported before blankness or length. Any byte above
// space counts as visible, bytes beyond ASCII among them, so "" and "  " both give "is missing".
std::string fileNameProblem(std::string_view name) {
  bool visible = false;
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return "holds a control character";
    if (c == '/' || c == '\\' || c == '%' || c == '<' || c == '>') return std::string("holds \"") + c + "\"";
    visible = visible || byte > 0x20;
  }
  if (!visible) return "is missing";
  if (name.size() > kModelNameLengthMax) return "is longer than 199 bytes";
  return {};
}
