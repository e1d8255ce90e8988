// What tests that plant journals of killed writers share: the id of a process
// that has ended, and a journal's fields as its writer writes them.
#pragma once
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace journal_planting {

inline pid_t deadProcess() {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Each value followed by a NUL.
inline std::string fields(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += value + '\0';
  return text;
}

}  // namespace journal_planting
