// A model written as cache IDL: one module with an interface per class, and
// the class's modifiers and passthru texts in its implementation section.
#pragma once
#include <string>

#include "exchange_model.h"
#include "text_printer.h"

std::string writeCacheIdlText(const ModuleNode& module);

// A comment as "//" lines at the given indentation, then an empty line;
// nothing for a null or empty text.
void writeLineComment(TextPrinter& out, const char* text, int indentation);
