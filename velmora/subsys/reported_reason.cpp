// The reason a tool reported, cut to its first lines, and the lines of files it points at.
#include "reported_reason.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace velmora {

std::string reportedReason(std::string_view text) {
  std::size_t end = 0;
  for (int line = 0; line < kReportedReasonLines && end < text.size(); ++line) {
    std::size_t lineEnd = text.find('\n', end);
    end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
  }
  std::string reason(text.substr(0, end));
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return reason;
}

namespace {

// Line number (from 1) of the file, without its line end; false when the
// file or the line is not there.
bool readLine(const std::string& path, long number, std::string& line) {
  std::ifstream file(path);
  if (!file) return false;
  for (long at = 1; std::getline(file, line); ++at) {
    if (at < number) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  return false;
}

}  // namespace

std::string quotedErrorLines(std::string_view text) {
  static constexpr std::string_view kFile = "In file ", kLine = "Error on line ";
  std::istringstream lines(reportedReason(text));
  std::string quoted, file, line;
  while (std::getline(lines, line)) {
    if (line.rfind(kFile, 0) == 0 && line.size() > kFile.size() + 1 && line.back() == ':') {
      file = line.substr(kFile.size(), line.size() - kFile.size() - 1);
      continue;
    }
    if (file.empty() || file.find('/') != std::string::npos || line.rfind(kLine, 0) != 0) continue;
    long number = std::strtol(line.c_str() + kLine.size(), nullptr, 10);
    std::string held;
    if (number > 0 && readLine(file, number, held))
      quoted += "\nLine " + std::to_string(number) + " of " + file + ": " + held;
    file.clear();
  }
  return quoted;
}

}  // namespace velmora
