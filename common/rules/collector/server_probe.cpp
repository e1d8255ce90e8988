// What the generated server header, body and schema-marking file include, so
// that the preprocessor lists the macros they define.
#include "zalcore.hpp"
#include "vorq.h"
#include <ostore/coll.hh>
#include <ostore/coll/policy.hh>
#include <ostore/ostore.hh>
