// Synthetic server IDL as the server IDL generator writes it, already
// preprocessed: N classes with attributes, relationships, methods, member
// modifiers, constraints and passthru texts, the same for the same seed.
#pragma once
#include <string>

std::string makeSyntheticServerIdl(int classes, unsigned seed);
