// The fixed seeds of the random server IDL, which every test run draws.
#pragma once
#include <cstdint>
#include <vector>

std::vector<uint32_t> serverChainSeeds();
