// Reading a whole class file into a new exchange model.
#pragma once
#include <string>

#include "exchange_model.h"

// Builds the model of a class file's text. On a malformed line it frees what
// it built, writes "<path>:<line>: <what>" to standard error and returns null.
ModuleNode* readClassFile(const std::string& path, std::string text);
