// The exception header of the repository libraries, as cache code includes it.
#pragma once
#include "rv_exception.hpp"
