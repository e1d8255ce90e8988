// panelimport's run: options and view definition files from the command line,
// each file parsed into the view database, files committed in batches.
#pragma once

// What the usage text names after the program, for "?" and -h alike.
inline constexpr char importArguments[] = "[-<n>] [-nowarn] file.vdf...";

// Returns the exit code: 0, 4 after the usage text, 255 after a syntax error
// (the open batch is not committed), 1 after a database failure or, at the
// end of the run, when a file could not be opened or a view name was refused.
int importViews(int argc, char** argv);
