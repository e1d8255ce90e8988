// Checking a type text against the type statement of the server IDL.
#include "server_idl_type.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "modifier_words.h"

namespace {

// The IDL's own words, which cannot name a type.
constexpr std::string_view kKeywords[] = {
    "module",  "interface", "readonly", "attribute", "implementation", "unsigned",   "in",
    "out",     "inout",     "passthru", "typedef",   "releaseorder",   "qobDefaultInit", "qobDestruct",
    modifier::kAdCreateConstraint, modifier::kAdUpdateConstraint, modifier::kAdDeleteConstraint,
    modifier::kAdConstraintPrototype,
    "sequence", "enum", "struct", "const",
};

bool isKeyword(std::string_view word) {
  // A plain search of kKeywords; word() and serverIdlName both rely on it.
  return std::find(std::begin(kKeywords), std::end(kKeywords), word) != std::end(kKeywords);
}

// Letters and the underscore start a word and digits only continue one, so "9x" is read as one
// token that word() then refuses.
bool isWordStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isWordChar(char c) { return isWordStart(c) || (c >= '0' && c <= '9'); }

// The type text as the IDL's tokens: words, numbers and single marks; blanks
// and comments go. An empty list for a character no token holds.
std::vector<std::string_view> tokensOf(std::string_view text, bool& readable) {
  std::vector<std::string_view> tokens;
  readable = true;
  size_t at = 0;
  while (at < text.size()) {
    char c = text[at];
    if (c == ' ' || c == '\t') {
      ++at;
    } else if (text.substr(at, 2) == "/*") {
      size_t end = text.find("*/", at + 2);
      // An unclosed comment ends the scan: the tokens before it stand, and readable stays true.
      if (end == std::string_view::npos) break;
      at = end + 2;
    } else if (isWordChar(c)) {
      size_t end = at;
      while (end < text.size() && isWordChar(text[end])) ++end;
      tokens.push_back(text.substr(at, end - at));
      at = end;
    } else if (std::string_view("*&:<>").find(c) != std::string_view::npos) {
      tokens.push_back(text.substr(at, 1));
      ++at;
    } else {
      // Any other character, e.g. ',' or '[', makes the whole text unreadable.
      readable = false;
      return {};
    }
  }
  return tokens;
}

// Reads the tokens left to right with the cursor at_; each step moves the cursor only when its
// token fits, so a refused test leaves at_ where the next test can try the same token.
class TypeReader {
public:
  explicit TypeReader(std::vector<std::string_view> tokens) : tokens_(std::move(tokens)) {}

  // The type statement, then the end of the text.
  bool readsWhole(bool attribute) {
    while (peek() == "const") ++at_;
    // sequence is taken only for an attribute: "sequence<long>" reads "<", a type and ">"; for a
    // parameter, word() refuses the keyword.
    if (attribute && peek() == "sequence") {
      ++at_;
      if (!take("<") || !type() || !take(">")) return false;
    } else {
      if (!type()) return false;
      // A bound after the type, e.g. "string<20>": "<", one token of digits only, then ">".
      if (attribute && peek() == "<") {
        ++at_;
        if (!number() || !take(">")) return false;
      }
    }
    // Every token must be used: "long long" reads one type and leaves "long", so it is refused.
    return at_ == tokens_.size();
  }

private:
  bool type() {
    while (peek() == "const") ++at_;
    // After "unsigned" come one word and at most one "*": "unsigned long*" passes, while "unsigned
    // long&" leaves "&" unread and readsWhole refuses it.
    if (peek() == "unsigned") {
      ++at_;
      if (!word()) return false;
      take("*");
      return true;
    }
    if (!word()) return false;
    // A word then "*" or "**", else "&", else "::" and a word. Trace "A::B": A, no "*" or "&", ":"
    // taken, then ":" and B. A further mark, as in "char*&", is left for readsWhole to refuse.
    if (take("*")) {
      take("*");
    } else if (!take("&") && take(":")) {
      return take(":") && word();
    }
    return true;
  }

  // Past the end peek gives an empty view, which matches no token, so take, word and number all
  // fail there.
  std::string_view peek() const { return at_ < tokens_.size() ? tokens_[at_] : std::string_view(); }
  bool take(std::string_view token) {
    if (peek() != token) return false;
    ++at_;
    return true;
  }
  bool word() {
    std::string_view token = peek();
    // A token from tokensOf is either word characters or one mark, so testing its first character
    // refuses marks and numbers alike.
    if (token.empty() || !isWordStart(token.front()) || isKeyword(token)) return false;
    ++at_;
    return true;
  }
  bool number() {
    std::string_view token = peek();
    if (token.empty() || !std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    ++at_;
    return true;
  }

  std::vector<std::string_view> tokens_;
  size_t at_ = 0;
};

}  // namespace

bool serverIdlCarriesType(std::string_view type, bool attribute) {
  bool readable = true;
  std::vector<std::string_view> tokens = tokensOf(type, readable);
  // An unreadable text is refused before the reader runs; the tokens are views into type.
  return readable && TypeReader(std::move(tokens)).readsWhole(attribute);
}

std::string serverIdlName(std::string_view name) {
  // E.g. "in" becomes "\"in\"", while "title" stays as it is.
  if (isKeyword(name)) return "\"" + std::string(name) + "\"";
  return std::string(name);
}
