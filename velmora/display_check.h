// Whether the editor has a display to open its window on; without one Qt
// would abort the program.
#pragma once
#include <string>

#include "configuration.h"

namespace velmora {

// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM names one.
bool hasDisplay(const EnvironmentLookup& environment);

// What the editor says when it has no display to open (the lines of its start
// script): why, and how to start it under a virtual display, program being the
// one to start outside the checkout.
std::string noDisplayMessage(const std::string& program, const EnvironmentLookup& environment);

}  // namespace velmora
