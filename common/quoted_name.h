// A name from a folder or a file, shown in a message: between double quotes,
// with quotes, backslashes and control characters escaped, so that no name
// can end a message's line or make up a line of its own.
#pragma once
#include <string>
#include <string_view>

std::string quotedName(std::string_view name);
