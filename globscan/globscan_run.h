// The checker's whole run: the listing in, external names out, a warning for
// each global variable.
#pragma once
#include <cstdio>

// Reads the listing from in to its end, writes "    <name>" lines to out and
// "WARNING: Found use of global variable: <name>" lines to err. Returns the
// exit status: 0, or 1 after a message on err when the listing could not be
// read or an output could not be written.
int runGlobscan(std::FILE* in, std::FILE* out, std::FILE* err);
