// Reading and writing "velmora.ini", and the status text built from it.
#include "configuration.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "checked_file.h"
#include "message_numbers.h"

namespace velmora {

EnvironmentLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

namespace {

// The lines of a text file: LF or CR LF ends a line, a control-Z ends the text.
std::optional<std::vector<std::string>> readLines(const std::string& path) {
  // A folder of that name is no file to read.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (auto end = content.find('\x1a'); end != std::string::npos) content.resize(end);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t newline = content.find('\n', start);
    std::size_t stop = newline == std::string::npos ? content.size() : newline;
    std::string line = content.substr(start, stop - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (newline == std::string::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace

Configuration readConfiguration(const std::string& path, const EnvironmentLookup& environment) {
  Configuration configuration;
  if (std::optional<std::vector<std::string>> lines = readLines(path)) {
    if (lines->size() < 4) {
      configuration.messages.push_back(kShortConfigurationMessage);
      configuration.versionString = kDefaultVersion;
      configuration.componentString = kDefaultComponent;
    } else {
      configuration.versionString = (*lines)[0] + "|" + (*lines)[1] + "|" + (*lines)[2];
      configuration.componentString = (*lines)[3];
    }
    return configuration;
  }

  if (std::optional<std::string> component = environment("RV_COMPONENT")) {
    configuration.componentString = *component;
  } else {
    configuration.messages.push_back(kComponentVariableMissingMessage);
    configuration.componentString = kDefaultComponent;
  }
  std::optional<std::string> family = environment("RV_FAMILY");
  std::optional<std::string> release = environment("RV_RELEASE");
  std::optional<std::string> workArea = environment("RV_WORKAREA");
  if (family && release && workArea) {
    configuration.versionString = *family + "|" + *release + "|" + *workArea;
  } else {
    configuration.messages.push_back(kVersionVariablesMissingMessage);
    configuration.versionString = kDefaultVersion;
  }
  return configuration;
}

namespace {

// The reader takes one CR before LF for part of the line end, so a value that
// ends in CR is written with one more to come back whole.
void appendLine(std::string& text, std::string_view value) {
  text += value;
  text += !value.empty() && value.back() == '\r' ? "\r\n" : "\n";
}

}  // namespace

std::string configurationText(const std::string& versionString, const std::string& componentString) {
  std::string text;
  std::size_t start = 0;
  int lines = 0;
  for (; lines < 2; ++lines) {
    std::size_t bar = versionString.find('|', start);
    if (bar == std::string::npos) break;
    appendLine(text, std::string_view(versionString).substr(start, bar - start));
    start = bar + 1;
  }
  appendLine(text, std::string_view(versionString).substr(start));
  // A version of fewer than three fields still gives three lines.
  for (++lines; lines < 3; ++lines) text += "\n";
  appendLine(text, componentString);
  return text;
}

bool writeConfiguration(const std::string& path, const std::string& versionString,
                        const std::string& componentString) {
  std::string error;
  return writeWholeFile(path, configurationText(versionString, componentString), error);
}

std::string statusText(const std::string& versionString, const std::string& componentString) {
  return "Version: " + versionString + "   Component: " + componentString;
}

}  // namespace velmora
