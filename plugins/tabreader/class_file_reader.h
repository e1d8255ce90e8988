// Reading a whole class file into a new exchange model.
#pragma once
#include <string>

#include "exchange_model.h"
#include "record_lines.h"

// Builds the model of a class file's text. On a malformed line it frees what
// it built, writes "<path>:<line>: <what>" to standard error and returns null.
// lines, if given, receives the line of each class, member, parameter and
// forward record.
ModuleNode* readClassFile(const std::string& path, std::string text, RecordLines* lines = nullptr);

// Reads the class file at path into a new model that belongs to the caller,
// as the plug-in's ParseClsFile does; lines as above.
ModuleNode* readClassFileAt(const char* path, RecordLines* lines = nullptr);
