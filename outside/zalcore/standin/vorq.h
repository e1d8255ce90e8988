// Stand-in for the repository's common declarations that every generated
// body includes first; what the bodies use comes with zalcore.hpp.
#ifndef VORQ_STANDIN_H
#define VORQ_STANDIN_H

#include <cstring>

#endif
