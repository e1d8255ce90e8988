// What the generated cache header includes, so that the preprocessor lists
// the macros they define.
#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "rvexp.hpp"
#include "zagtrace.h"
