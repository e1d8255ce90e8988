// The repository's global classes as cache code includes them: annotated
// objects with their description texts, and parts.
#pragma once
#include "qoro.hpp"
#include "rv_part.hpp"
#include "rv_part_type.hpp"
