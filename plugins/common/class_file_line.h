// One class-file line as it stands, for the writers of made-up class files
// (random models in tests, synthetic ones in benchmarks): four blanks a
// level, the keyword, a blank and the fields joined by "|". Nothing is
// checked, so that a test may write what a careful writer would refuse.
#pragma once
#include <string>
#include <string_view>
#include <vector>

inline void appendClassFileLine(std::string& out, int level, std::string_view keyword,
                                const std::vector<std::string>& fields) {
  out.append(static_cast<size_t>(level) * 4, ' ');
  out += keyword;
  out += ' ';
  for (size_t f = 0; f < fields.size(); ++f) {
    if (f) out += '|';
    out += fields[f];
  }
  out += '\n';
}
