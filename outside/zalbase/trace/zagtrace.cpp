// The trace gate and writer: one line per trace on standard error.
#include "zagtrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int traceFlagFromEnvironment() {
  const char* value = std::getenv("RV_TRACE");
  return value && *value && std::strcmp(value, "0") != 0 ? 1 : 0;
}

}  // namespace

extern "C" {

int TRACEFLAG = traceFlagFromEnvironment();
int TRACELINE = 0;
const char* TRACEFILENAME = "";

int ZAGCRIT(void) { return TRACEFLAG != 0; }

void ZAGTRACE(const char* text) {
  if (!text) text = "";
  // One write per trace, so that traces of several processes do not interleave within a line.
  std::string line = TRACEFILENAME ? TRACEFILENAME : "";
  line += ':';
  line += std::to_string(TRACELINE);
  line += ": ";
  line += text;
  if (line.back() != '\n') line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}
