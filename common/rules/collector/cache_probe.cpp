// What the generated cache header includes, so that the preprocessor lists
// the macros they define. Without the global header (VELM_PROBE_APART_FROM_GLOBAL),
// what the code includes beside it: the classes that only the global header
// brings are those a module's own header of its name leaves out.
#include "qoro.hpp"
#ifndef VELM_PROBE_APART_FROM_GLOBAL
#include "qorwglo_.hpp"
#endif
#include "rvexp.hpp"
#include "zagtrace.h"
