// A model written as server IDL, the input of the schema emitter: an interface
// per class with its members, and an implementation section with the class's
// tool interface, extent, DLL, modifiers, constraints and passthru texts.
#pragma once
#include <string>
#include <vector>

#include "exchange_model.h"
#include "text_printer.h"

struct ServerIdlText {
  std::string dllName;  // of the first class: the file is "<dllName>_.idl"
  std::string text;
  std::string refusal;  // why no file can be written, or empty
  // What the file holds that will have no effect, one line each.
  std::vector<std::string> warnings;
};

// The server IDL of a model; all empty for a model without classes.
ServerIdlText writeServerIdlText(const ModuleNode& module);

// A comment as "/* ... */" lines at the given indentation, then an empty line;
// nothing for a null or empty text. A "*/" inside is written "* /", so that
// the comment cannot end early.
void writeBlockComment(TextPrinter& out, const char* text, int indentation);
