// panelexport's run: the view table of every stored view, in name order,
// read in one retried transaction.
#pragma once

// What the usage text names after the program, for "?" and -h alike.
inline constexpr char exportArguments[] = "";

// Every stored view is written: an argument is refused with the usage (2).
// Returns 0, 4 after the usage text, 2 after an argument, or 1 when the database, the class
// metadata or an output file fails (then no view table file is replaced).
int exportViews(int argc, char** argv);
