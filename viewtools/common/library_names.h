// Names of the C and C++ libraries that a view pointer of a view table cannot
// take: the headers the table includes declare them at global scope.
#pragma once
#include <string_view>

bool isLibraryName(std::string_view name);
