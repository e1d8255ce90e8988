// Positional names for unnamed method parameters.
#include "parameter_names.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The fixed name field may fill all kModelNameSize bytes with no terminating NUL, so the length is
// bounded rather than found with strlen.
std::string_view nameOf(const MethodParamNode& param) {
  return std::string_view(param.name, ::strnlen(param.name, kModelNameSize));
}

bool anotherParameterIsNamed(const MethodNode& method, const MethodParamNode& self, std::string_view name) {
  // The parameter itself is excluded by address, so its own name never counts as a clash.
  for (const NodeList* node = method.params ? method.params->next : nullptr; node; node = node->next) {
    const auto* param = static_cast<const MethodParamNode*>(node->data);
    if (param && param != &self && nameOf(*param) == name) return true;
  }
  return false;
}

// The words of the built-in types of C++ and of the IDL dialects.
constexpr std::string_view kBuiltInTypeWords[] = {
    "bool", "boolean", "char", "double", "float", "int", "long", "octet",
    "short", "signed", "string", "unsigned", "void", "wchar_t",
};

}  // namespace

bool isBuiltInTypeWord(std::string_view word) {
  return std::find(std::begin(kBuiltInTypeWords), std::end(kBuiltInTypeWords), word) != std::end(kBuiltInTypeWords);
}

bool isBuiltInTypeName(const std::vector<std::string_view>& words) {
  int sign = 0, shorts = 0, longs = 0, ints = 0, chars = 0, doubles = 0, others = 0, count = 0;
  for (std::string_view word : words) {
    if (word == "const" || word == "volatile") continue;
    if (!isBuiltInTypeWord(word)) return false;
    ++count;
    if (word == "signed" || word == "unsigned") ++sign;
    else if (word == "short") ++shorts;
    else if (word == "long") ++longs;
    else if (word == "int") ++ints;
    else if (word == "char") ++chars;
    else if (word == "double") ++doubles;
    else ++others;
  }
  // Qualifiers alone, or no words at all, count zero and give false; a single built-in word such
  // as "octet" gives true.
  if (count <= 1) return count == 1;
  // Any word outside the sign, short, long, int, char and double group fails a mix, so "bool int"
  // is false; "long long int" passes with two longs and one int.
  if (others || sign > 1 || shorts > 1 || longs > 2 || ints > 1 || chars + doubles + ints > 1) return false;
  if (shorts && longs) return false;
  // "unsigned char" is true, but "long char" is false.
  if (chars) return !shorts && !longs;
  // Only "long double" passes: "unsigned double" and "double" with two longs are refused.
  if (doubles) return !sign && !shorts && longs == 1;
  return true;
}

std::string parameterCodeName(const MethodNode& method, const MethodParamNode& param) {
  if (!nameOf(param).empty()) return std::string(nameOf(param));
  // Counts the entries that hold a parameter before this one, starting from 1, so null entries do
  // not shift the number.
  int position = 1;
  for (const NodeList* node = method.params ? method.params->next : nullptr; node; node = node->next) {
    if (node->data == &param) break;
    if (node->data) ++position;
  }
  std::string name = "arg" + std::to_string(position);
  while (anotherParameterIsNamed(method, param, name)) name += '_';
  return name;
}

const NodeList* parametersOf(const MethodNode& method) {
  // Null entries are skipped when finding the first and second real parameters.
  const NodeList* first = method.params ? method.params->next : nullptr;
  while (first && !first->data) first = first->next;
  // With no real parameter, the method's own list is returned unchanged, even when it is null.
  if (!first) return method.params;
  const NodeList* second = first->next;
  while (second && !second->data) second = second->next;
  const auto* param = static_cast<const MethodParamNode*>(first->data);
  std::string_view type(param->typeName, ::strnlen(param->typeName, kModelNameSize));
  while (!type.empty() && (type.front() == ' ' || type.front() == '\t')) type.remove_prefix(1);
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
  // A named "void" parameter, or "void" followed by another parameter, keeps the list as it is.
  bool loneVoid = !second && nameOf(*param).empty() && type == "void";
  return loneVoid ? nullptr : method.params;
}
