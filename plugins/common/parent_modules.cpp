// The modules that hold the parents of a module's classes.
#include "parent_modules.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "code_names.h"
#include "model_check.h"
#include "node_list.h"

namespace {

// Modules that hold the parents of classes in these base modules are never listed.
constexpr std::string_view kBaseModules[] = {"rvbase", "qorwglo"};
constexpr std::string_view kGlobalModule = "qorwglo";

}  // namespace

bool isGlobalModule(std::string_view name) { return name == kGlobalModule; }

bool isBaseModule(std::string_view name) {
  return std::find(std::begin(kBaseModules), std::end(kBaseModules), name) != std::end(kBaseModules);
}

ParentModules parentModulesOf(const ModuleNode& module) {
  ParentModules result;
  // Mirrors result.names, so a module named by several classes is listed only once, in the order
  // it is first seen.
  std::unordered_set<std::string> listed;  // result.names, to look up
  const std::string_view own = fieldText(module.name);
  // The sentinel is skipped, and each later node's data must point to a ClassNode because it is
  // dereferenced here.
  for (NodeList* node = module.classes ? module.classes->next : nullptr; node; node = node->next) {
    const auto& cls = *static_cast<const ClassNode*>(node->data);
    const std::string_view parentModule = fieldText(cls.parentModule);
    // A class whose parent has no module, or lives in the module itself or in a base module, adds
    // nothing.
    if (parentModule.empty() || parentModule == own || isBaseModule(parentModule)) continue;
    if (listed.count(std::string(parentModule))) continue;
    if (std::string why = generatedModuleNameProblem(parentModule); !why.empty()) {
      // Only the first bad module name is reported. That name is never added to listed, so later
      // classes naming it are checked again but do not overwrite the message.
      if (result.problem.empty())
        result.problem = "class \"" + printableName(fieldText(cls.name)) + "\": the name of the module \"" +
                         printableName(parentModule) + "\" that holds its parent " + why +
                         ", so no file of that module can be included";
      continue;
    }
    result.names.emplace_back(parentModule);
    listed.emplace(parentModule);
  }
  return result;
}
