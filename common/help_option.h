// The -h and --help options that every console program answers: its usage
// text on standard output and exit code 0, before it reads or writes anything.
#pragma once
#include <string>

// True when an argument after the program name is "-h" or "--help".
bool asksForHelp(int argc, char* const argv[]);

// When asked for help, writes "Usage: <program> <arguments>" (without a blank
// when arguments is empty) and the lines of details to standard output and
// returns true: the caller ends with 0. program is argv[0], as the programs'
// other usage texts name it.
bool answerHelp(int argc, char* const argv[], const char* arguments, const char* details);

// The first argument after the program name that reads as an option ("-"
// and more) and names no file there is; nullptr when there is none. For the
// programs whose arguments are all files, such an argument is an option they
// do not know.
const char* unknownOption(int argc, char* const argv[]);

// The exit status of a command line the program cannot take.
inline constexpr int kMisuseExitStatus = 2;

// "Usage: <program> <arguments>\n(-h: what it does)\n", the text that refuses a
// command line the program cannot take.
std::string misuseText(const std::string& program, const char* arguments);

// Refuses a command line the program cannot take: "Usage: <program>
// <arguments>" and "(-h: what it does)" on standard error; returns
// kMisuseExitStatus for the caller to end with.
int refuseCommandLine(int argc, char* const argv[], const char* arguments);
