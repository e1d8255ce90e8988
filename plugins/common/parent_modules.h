// The modules whose cache files a module's cache files include, so that each
// of its classes derives from a class the compiler knows whole.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "exchange_model.h"

struct ParentModules {
  // Each module that holds the parent of one of the module's classes, once, in
  // the order of the classes: never the module itself, nor the repository's
  // base modules "rvbase" and "qorwglo", whose classes the cache services
  // headers declare.
  std::vector<std::string> names;
  // Empty, or the first class whose parent's module cannot name a file, and why.
  std::string problem;
};

ParentModules parentModulesOf(const ModuleNode& module);

// True for the repository's base modules "rvbase" and "qorwglo": the kernel's
// own, whose classes the cache services headers declare.
bool isBaseModule(std::string_view name);

// True for the module whose header stands in for the services' global header.
bool isGlobalModule(std::string_view name);
