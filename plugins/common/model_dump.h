// A full, deterministic text dump of an exchange model: every field of every
// record, texts quoted with escapes, null and empty lists told apart.
#pragma once
#include <string>

#include "exchange_model.h"

std::string dumpModule(const ModuleNode* module);
// A text as the dump writes it: "null", or quoted with \\ \" \n \r \t \a \xHH escapes.
std::string dumpText(const char* text);
