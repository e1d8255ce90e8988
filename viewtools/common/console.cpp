// The signal report writes with write(2) and ends with _exit, the only calls
// that are safe inside a signal handler.
#include "console.h"

#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace viewtools {

namespace {

// Builds "Signal N received\n" in a fixed buffer without allocation or stdio. Digits come out
// least significant first and are copied back in reverse, so 15 yields '5','1' and then "15". At
// most 7 + 10 + 10 bytes are used, well within the 40.
void reportSignal(int number) {
  char text[40] = "Signal ";
  size_t length = 7;
  char digits[12];
  int count = 0;
  unsigned value = static_cast<unsigned>(number);
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value && count < 11);
  while (count) text[length++] = digits[--count];
  for (const char* tail = " received\n"; *tail; ++tail) text[length++] = *tail;
  ssize_t ignored = ::write(STDOUT_FILENO, text, length);
  (void)ignored;
  ::_exit(exitSignal);
}

}  // namespace

void prepareConsole() { std::setvbuf(stdout, nullptr, _IOLBF, 0); }

// Reads digits from index 1 up to the first non-digit, so "-12x" gives 12; checking against
// INT_MAX after each digit keeps the long long from overflowing.
std::optional<int> batchSizeOption(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-' || argument[1] < '0' || argument[1] > '9') return std::nullopt;
  long long value = 0;
  for (size_t i = 1; i < argument.size() && argument[i] >= '0' && argument[i] <= '9'; ++i) {
    value = value * 10 + (argument[i] - '0');
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

// SA_ONSTACK runs the handler on signalStack, so a SIGSEGV from an exhausted stack still has room
// to report.
void installSignalReports() {
  // A process has one signal stack, which lives as long as the process.
  alignas(16) static char signalStack[64 * 1024];
  stack_t alternate{};
  alternate.ss_sp = signalStack;
  alternate.ss_size = sizeof signalStack;
  ::sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_handler = reportSignal;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int number : {SIGABRT, SIGFPE, SIGILL, SIGSEGV}) ::sigaction(number, &action, nullptr);
}

std::vector<std::string> expandWildcards(const std::string& argument) {
  struct stat status {};
  // lstat counts any existing directory entry, even a dangling symbolic link, as a name to keep as
  // written.
  if (argument.find_first_of("*?") == std::string::npos || ::lstat(argument.c_str(), &status) == 0) {
    return {argument};
  }
  // Only "*" and "?" are wildcards: brackets and backslashes match themselves.
  std::string pattern;
  for (char c : argument) {
    if (c == '[' || c == ']' || c == '\\') pattern += '\\';
    pattern += c;
  }
  glob_t found{};
  std::vector<std::string> names;
  // glob sorts its results, and its "*" and "?" skip names that start with a period; when nothing
  // matches, names stays empty and the argument itself is returned.
  if (::glob(pattern.c_str(), 0, nullptr, &found) == 0) names.assign(found.gl_pathv, found.gl_pathv + found.gl_pathc);
  ::globfree(&found);
  if (names.empty()) names.push_back(argument);
  return names;
}

}  // namespace viewtools
