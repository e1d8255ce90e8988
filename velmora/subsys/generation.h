// The Generate commands: an exchange model handed to a generator plug-in for
// cache IDL, server IDL, cache C++ and class files, and the server C++ chain
// of server IDL, the compiler command and the schema emitter.
#pragma once
#include "subsystem_context.h"

namespace velmora {

void generateCacheIdl(SubsystemContext& context, RVSubsystem& subsystem);
// True when the server IDL file was written; message 67 only when shown.
bool generateServerIdl(SubsystemContext& context, RVSubsystem& subsystem, bool show);
void generateCacheCpp(SubsystemContext& context, RVSubsystem& subsystem);
void generateClsFile(SubsystemContext& context, RVSubsystem& subsystem);
// Writes the server IDL of the subsystem and of its chain of first depends-on
// subsystems, runs vxc and schemout on the first, and restores every IDL file
// that it moved aside, whatever the outcome.
void generateServerCpp(SubsystemContext& context, RVSubsystem& subsystem);

// The compiler command's argument vector for a server IDL file.
std::vector<std::string> compilerCommand(const std::string& idlFile);

}  // namespace velmora
