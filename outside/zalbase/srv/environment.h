// Setting a variable of the program's own environment from "NAME=value" text.
#pragma once
#include <string>

namespace zalbase {

// Puts "NAME=value" into the environment (the text is copied). False when the
// text has no "=" or an empty name.
bool RVputenv(const std::string& assignment);

}  // namespace zalbase
