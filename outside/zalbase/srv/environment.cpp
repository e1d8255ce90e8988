// The environment is changed with setenv, which copies, so the caller's text
// need not outlive the call.
#include "environment.h"

#include <cstdlib>

namespace zalbase {

bool RVputenv(const std::string& assignment) {
  auto equals = assignment.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  std::string name = assignment.substr(0, equals);
  return ::setenv(name.c_str(), assignment.c_str() + equals + 1, 1) == 0;
}

}  // namespace zalbase
