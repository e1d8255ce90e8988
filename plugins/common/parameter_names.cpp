// Positional names for unnamed method parameters.
#include "parameter_names.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

std::string_view nameOf(const MethodParamNode& param) {
  return std::string_view(param.name, ::strnlen(param.name, kModelNameSize));
}

bool anotherParameterIsNamed(const MethodNode& method, const MethodParamNode& self, std::string_view name) {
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

std::string parameterCodeName(const MethodNode& method, const MethodParamNode& param) {
  if (!nameOf(param).empty()) return std::string(nameOf(param));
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
  const NodeList* first = method.params ? method.params->next : nullptr;
  while (first && !first->data) first = first->next;
  if (!first) return method.params;
  const NodeList* second = first->next;
  while (second && !second->data) second = second->next;
  const auto* param = static_cast<const MethodParamNode*>(first->data);
  std::string_view type(param->typeName, ::strnlen(param->typeName, kModelNameSize));
  while (!type.empty() && (type.front() == ' ' || type.front() == '\t')) type.remove_prefix(1);
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
  bool loneVoid = !second && nameOf(*param).empty() && type == "void";
  return loneVoid ? nullptr : method.params;
}
