// The display check at the editor's start.
#include "display_check.h"

namespace velmora {

bool hasDisplay(const EnvironmentLookup& environment) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    std::optional<std::string> value = environment(name);
    if (value && !value->empty()) return true;
  }
  return false;
}

std::string noDisplayMessage(const std::string& program) {
  return "velmora: there is no display (DISPLAY is not set).\n"
         "Start it under a virtual display, for example:\n"
         "  apt-get install -y xvfb && xvfb-run -a " +
         program + "\n";
}

}  // namespace velmora
