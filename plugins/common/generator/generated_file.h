// The files the generator plug-ins write: a name from the model is checked
// before it becomes a path, and the text appears whole or not at all.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "code_names.h"
#include "model_check.h"
#include "exchange_model.h"

// True when name may name a file in the current folder: the file-name rule
// of name_rules.h (fileNameProblem).
bool isSafeFileName(std::string_view name);

// isSafeFileName, telling standard error "<tool>: refused <what> "<name>": ..."
// when the name is refused.
bool checkFileName(const char* tool, const char* what, std::string_view name);

// Writes text to path whole, or leaves path as it was and tells standard error
// "<tool>: <why>". True when the file was written.
bool writeGeneratedFile(const char* tool, const std::string& path, std::string_view text);

// False, telling standard error "<tool>: <path> not written: ...", when the
// module breaks a rule that every generator keeps or that its road asks
// (modelProblem): a name that is not an identifier, a member named like
// another of its class, a relationship without its inverse, ...
bool checkModel(const char* tool, const std::string& path, const ModuleNode& module);
bool checkModel(const char* tool, const std::string& path, const ModuleNode& module, CodeRoad road);

// Puts the text that make returns into file, for the plug-ins' print
// operations; nothing for a null file. An exception of make writes nothing and
// is told to standard error as "<tool>: <what>".
void printToFile(const char* tool, std::FILE* file, const std::function<std::string()>& make);
