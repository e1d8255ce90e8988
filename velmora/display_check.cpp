// The display check at the editor's start.
#include "display_check.h"

namespace velmora {

// A display counts when any of the three variables is set and not empty; an empty value counts as
// unset, and the search stops at the first one found.
bool hasDisplay(const EnvironmentLookup& environment) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    std::optional<std::string> value = environment(name);
    if (value && !value->empty()) return true;
  }
  return false;
}

// The reason names DISPLAY's value when it has one, otherwise it says DISPLAY is not set, whatever
// the other two variables hold; the program name ends the last command.
std::string noDisplayMessage(const std::string& program, const EnvironmentLookup& environment) {
  std::optional<std::string> display = environment("DISPLAY");
  std::string why = display && !display->empty() ? "the display " + *display + " cannot be opened"
                                                   : "DISPLAY is not set";
  return "velmora: there is no display (" + why +
         ").\n"
         "Start it under a virtual display; unseen there, it ends on SIGTERM or SIGINT\n"
         "as on closing its window (settings written, repository closed). From the\n"
         "checkout, where it works in the folder work/:\n"
         "  apt-get install -y xvfb && xvfb-run -a ./run.sh\n"
         "Elsewhere, in the folder that is to hold velmora.ini and repository.db:\n"
         "  xvfb-run -a " +
         program + "\n";
}

}  // namespace velmora
