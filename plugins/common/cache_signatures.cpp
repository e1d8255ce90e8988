// Method signatures as the cache C++ writes them.
#include "cache_signatures.h"

#include "meta_flags.h"
#include "method_names.h"
#include "node_list.h"
#include "parameter_names.h"

namespace {

// A byte that may continue a C++ identifier; bytes of UTF-8 sequences count
// as letters of other scripts.
bool continuesIdentifier(char c) {
  auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_' ||
         byte == '$' || byte >= 0x80;
}

struct Conversion {
  std::string_view from, to;
};
constexpr Conversion kConversions[] = {{"string", "char *"}, {"boolean", "int"}};

// The text with blanks only where they part two words: "char *" and "char*" alike.
std::string compact(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank && !out.empty() && continuesIdentifier(out.back()) && continuesIdentifier(c)) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

}  // namespace

bool beginsWithTypeWord(std::string_view type, std::string_view word) {
  if (!type.starts_with(word)) return false;
  if (word.empty() || !continuesIdentifier(word.back())) return true;
  return type.size() == word.size() || !continuesIdentifier(type[word.size()]);
}

std::string cacheSignatureType(std::string_view type) {
  // The word after the qualifiers is the type's: "const string&" is converted as well.
  std::string_view qualifiers;
  for (std::string_view qualifier : {"const ", "volatile "})
    if (type.substr(qualifiers.size()).starts_with(qualifier)) qualifiers = type.substr(0, qualifiers.size() + qualifier.size());
  std::string_view rest = type.substr(qualifiers.size());
  for (const Conversion& conversion : kConversions)
    if (beginsWithTypeWord(rest, conversion.from))
      return std::string(qualifiers).append(conversion.to).append(rest.substr(conversion.from.size()));
  return std::string(type);
}

std::string cacheParameterType(const MethodParamNode& param) {
  std::string type = cacheSignatureType(param.typeName);
  if ((param.mask & RM_REFERENCE) && !type.ends_with('&')) type += '&';
  return type;
}

std::string cacheMethodName(const MethodNode& method) {
  // The cache code declares a trimmed method without its name's last character.
  if (method.mask & MM_TRIMNAME) return withoutLastCharacter(fieldText(method.name));
  return std::string(fieldText(method.name));
}

std::string cacheParameterKey(const MethodNode& method, bool request) {
  std::string key = request ? compact(cacheSignatureType("DSRequest*")) : std::string();
  const NodeList* list = parametersOf(method);
  for (const NodeList* node = list ? list->next : nullptr; node; node = node->next) {
    if (!node->data) continue;
    if (!key.empty()) key += ',';
    key += compact(cacheParameterType(*static_cast<const MethodParamNode*>(node->data)));
  }
  return key;
}

std::string cacheReturnKey(const MethodNode& method) {
  return compact(cacheSignatureType(method.returnType)) + (method.mask & MM_RETURNREF ? "&" : "");
}
