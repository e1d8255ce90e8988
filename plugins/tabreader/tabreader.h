// The class-file reader's exports, for programs that link it directly.
#pragma once
#include <cstdio>

#include "exchange_model.h"

extern "C" {
ModuleNode* ParseClsFile(const char* path);
int getNextLine(std::FILE* file, char* keyword, char** fields, int* lengths);
}
