// Bringing a subsystem from a class file into the editor: read through the
// class-file reader plug-in, refuse what is loaded or stored already, convert,
// and complete the relationship classes.
#pragma once
#include <string>

#include "subsystem_context.h"

namespace velmora {

inline constexpr const char* kReaderPlugin = "tabreader";

// The new subsystem in the loaded list, or null when nothing was integrated
// (the reason shown). An empty file name lets the person choose the file.
RVSubsystem* integrateClsFile(SubsystemContext& context, const std::string& fileName);

}  // namespace velmora
