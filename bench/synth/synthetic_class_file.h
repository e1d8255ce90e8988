// Synthetic class files for benchmarks and round-trip tests: a module of N
// classes in one inheritance tree, with attributes and their texts,
// relationships through relationship classes and to classes of other modules
// (declared by forward records), methods with parameters, class
// constraints and module passthru texts. The same seed gives the same file.
#pragma once
#include <cstdint>
#include <string>

std::string makeSyntheticClassFile(const std::string& module, int classCount, uint32_t seed);
