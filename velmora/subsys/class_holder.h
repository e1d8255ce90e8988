// Which subsystem already holds a class of a given name: a loaded one, one
// alive in the cache, or one stored in the version.
#pragma once
#include <string>

#include "subsystem_context.h"

namespace velmora {

struct ClassHolder {
  bool failed = false;    // the repository could not be asked (message 48 shown)
  bool held = false;      // a class of that name is loaded, alive or stored
  std::string subsystem;  // the subsystem that holds it; empty when none could be found
};

// A stored class whose subsystem is not in the cache is looked up by
// retrieving its part: the editor's lists stay as they are.
ClassHolder classHolder(SubsystemContext& context, const std::string& className);

}  // namespace velmora
