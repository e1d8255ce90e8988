// Conventions of the view tools' command lines: exit codes, the batch-size
// option, signal reports and standard output kept line by line.
#pragma once
#include <optional>
#include <string_view>

namespace viewtools {

constexpr int exitUsage = 4;
constexpr int exitSignal = 8;
constexpr int exitSyntaxError = 255;  // -1 as the system sees it
constexpr int exitFailure = 1;        // database, metadata or output failures

// Standard output goes out line by line, so that what was printed before a
// signal or a kill is not lost in a buffer.
void prepareConsole();

// "-" and a digit: the batch size read like "-%d". None when the argument is
// no batch size or its number does not fit.
std::optional<int> batchSizeOption(std::string_view argument);

// SIGABRT, SIGFPE, SIGILL and SIGSEGV print "Signal %d received" and end the
// program with exitSignal at once: an open transaction is never committed.
void installSignalReports();

}  // namespace viewtools
