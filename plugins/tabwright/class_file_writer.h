// A model written as the text of a class file. The model is only read: the
// line feeds of its texts become BEL characters in the text, never in its strings.
#pragma once
#include <string>

#include "exchange_model.h"

struct ClassFileText {
  std::string text;     // the whole file; meaningful only without a refusal
  std::string refusal;  // why the model cannot be written as a class file, or empty
};

ClassFileText writeClassFileText(const ModuleNode& module);

// Empty when name reads back from a class file as the module name; else why not.
std::string moduleNameProblem(const std::string& name);
