// The editor's configuration: the repository version and the component, read
// from "velmora.ini" or the environment at start and written back at exit.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* kDefaultVersion = "family|release|workarea";
inline constexpr const char* kDefaultComponent = "component";

// A variable of the environment, or nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
EnvironmentLookup processEnvironment();

struct Configuration {
  std::string versionString;    // family, release and work area joined by "|"
  std::string componentString;
  std::vector<int> messages;    // the catalog messages the reading gave, in order
};

// Reads the four lines family, release, work area and component of the file;
// without the file, RV_COMPONENT, RV_FAMILY, RV_RELEASE and RV_WORKAREA.
// Message 52: the file has fewer than four lines; 77: no RV_COMPONENT; 78: a
// version variable missing. Lines end at LF or CR LF; a control-Z ends the file.
Configuration readConfiguration(const std::string& path, const EnvironmentLookup& environment);

// The four lines as written back: the version split at its first two bars
// (so that every byte of it comes back on the next start), then the component.
std::string configurationText(const std::string& versionString, const std::string& componentString);

// Writes the file whole or not at all; false when it cannot be written.
bool writeConfiguration(const std::string& path, const std::string& versionString, const std::string& componentString);

// "Version: " + version + "   Component: " + component.
std::string statusText(const std::string& versionString, const std::string& componentString);

}  // namespace velmora
