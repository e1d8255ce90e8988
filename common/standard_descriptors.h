// A program started with standard input, output or error closed would give
// that number to the first file it opens, and its messages would land in
// that file. Every program calls this first: each of the three that is
// closed is opened on /dev/null.
#pragma once

void openClosedStandardDescriptors();
