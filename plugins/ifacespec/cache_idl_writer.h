// A model written as cache IDL: one module with an interface per class, and
// the class's modifiers and passthru texts in its implementation section.
#pragma once
#include <string>
#include <vector>

#include "exchange_model.h"
#include "text_printer.h"

// parentModules: the other modules that hold parents of its classes, whose
// cache IDL the text includes.
std::string writeCacheIdlText(const ModuleNode& module, const std::vector<std::string>& parentModules);

// A comment as "//" lines at the given indentation, then an empty line;
// nothing for a null or empty text.
void writeLineComment(TextPrinter& out, const char* text, int indentation);
