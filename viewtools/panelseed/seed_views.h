// panelseed's run: options, the class-name pattern, and one default view per
// matching part class.
#pragma once

// What the usage text names after the program, for "?" and -h alike.
inline constexpr char seedArguments[] = "[-<n>] [classNamePattern]";

// Returns the number of classes whose view failed (at most 255), 4 after the
// usage text, or 1 when the database or the class metadata fails.
int seedViews(int argc, char** argv);
