// A program started with standard input, output or error closed would give
// that number to the first file it opens, and its messages would land in
// that file. Every program calls openClosedStandardDescriptors() first: a
// closed standard input is opened on /dev/null; a closed standard output or
// error on /dev/null for reading only, so that what is written to it fails
// as it would on the closed one, and the program can tell it was lost.
// Every program ends through finishStandardOutput(), so that output that was
// lost (a full device, a closed descriptor) never ends in success.
#pragma once
#include <string>

void openClosedStandardDescriptors();

// Why writing to the standard descriptor `fd` failed with `error`: "it is
// closed" for one not open for writing, else the system's text of the error
// (0: "a write to it failed", when the stream no longer knows why).
std::string standardOutputProblem(int fd, int error);

// Flushes standard output and error and checks that everything written to
// them reached them, closing included. Returns `status`, or 1 in place of 0
// when anything was lost; a lost standard output is told on standard error
// as "<program>: cannot write standard output: <why>".
int finishStandardOutput(const char* program, int status);
