// The -h and --help options that every console program answers: its usage
// text on standard output and exit code 0, before it reads or writes anything.
#pragma once

// True when an argument after the program name is "-h" or "--help".
bool asksForHelp(int argc, char* const argv[]);

// When asked for help, writes "Usage: <program> <arguments>" and the lines of
// details to standard output and returns true: the caller ends with 0.
// program is argv[0], as the programs' other usage texts name it.
bool answerHelp(int argc, char* const argv[], const char* arguments, const char* details);
