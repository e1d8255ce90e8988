// What a model must be for its cache code to compile, beyond what the shared
// model check asks: a method called by the constructor or the destructor
// takes no parameters; "void" is a parameter list of its own, never a
// parameter; parameters have names of their own; no method returns a
// reference to void.
#include <set>
#include <string>
#include <string_view>

#include "cache_class.h"
#include "code_names.h"
#include "meta_flags.h"
#include "parameter_names.h"

namespace cachegen {

namespace {

std::string_view trimmed(const char* text) {
  std::string_view view(text);
  while (!view.empty() && (view.front() == ' ' || view.front() == '\t')) view.remove_prefix(1);
  while (!view.empty() && (view.back() == ' ' || view.back() == '\t')) view.remove_suffix(1);
  return view;
}

std::string methodShape(const MethodNode& method) {
  bool hasParameters = ListOf<MethodParamNode>(parametersOf(method)).size() > 0;
  if ((method.mask & MM_INITFUNC) && hasParameters)
    return "the constructor calls an initialization method without arguments, and this one takes parameters";
  if ((method.mask & MM_TERMFUNC) && hasParameters)
    return "the destructor calls a finalization method without arguments, and this one takes parameters";
  std::set<std::string> names;
  for (const MethodParamNode* param : ListOf<MethodParamNode>(parametersOf(method))) {
    if (trimmed(param->typeName) == "void")
      return "a parameter of type \"void\" stands only alone and unnamed, for no parameters";
    if (param->name[0] && !names.insert(param->name).second)
      return "two parameters are named \"" + printableName(param->name) + "\"";
  }
  if ((method.mask & MM_RETURNREF) && trimmed(method.returnType) == "void") return "a method cannot return a reference to void";
  return {};
}

}  // namespace

std::string cacheShapeProblem(const ModuleNode& module) {
  for (const ClassNode* cls : ListOf<ClassNode>(module.classes)) {
    const std::string place = "class \"" + printableName(cls->name) + "\"";
    for (const MethodNode* method : ListOf<MethodNode>(cls->methods))
      if (std::string problem = isConstructorMethod(method->name, cls->name, method->mask) ? "" : methodShape(*method);
          !problem.empty())
        return place + ", method \"" + printableName(method->name) + "\": " + problem;
  }
  return {};
}

}  // namespace cachegen
