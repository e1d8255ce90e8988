// Whether the editor has a display to open its window on; without one Qt
// would abort the program.
#pragma once
#include <string>

#include "configuration.h"

namespace velmora {

// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM names one.
bool hasDisplay(const EnvironmentLookup& environment);

// What the editor says without a display: the lines of its start script, with
// the program to start under a virtual display.
std::string noDisplayMessage(const std::string& program);

}  // namespace velmora
