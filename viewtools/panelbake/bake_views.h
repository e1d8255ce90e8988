// panelbake's run: the files named on the command line go to the view-list
// library in RV_VIEWS, and the views it loads become a view table.
#pragma once

// What the usage text names after the program, for "?" and -h alike.
inline constexpr char bakeArguments[] = "[files...]";

// Returns 0, 4 after the usage text, 2 when there is nothing to bake (no
// file named, RV_VIEWS unset or blank: the earlier files stay) or an option
// it does not know is given, or 1 when a
// definition file could not be loaded or an output file fails (then no view
// table file is replaced).
int bakeViews(int argc, char** argv);
