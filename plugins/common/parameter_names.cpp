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
