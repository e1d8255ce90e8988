// A model written as cache IDL: one module with an interface per class, and
// the class's modifiers and passthru texts in its implementation section.
#pragma once
#include <string>

#include "exchange_model.h"

std::string writeCacheIdlText(const ModuleNode& module);
