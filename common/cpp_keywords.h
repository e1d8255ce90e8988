// The words of C++20 that no name in generated code can be.
#pragma once
#include <string_view>

// True for a keyword of C++20 or an alternative spelling of an operator.
bool isCppKeywordWord(std::string_view name);
