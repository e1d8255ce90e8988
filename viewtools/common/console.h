// Conventions of the view tools' command lines: exit codes, the batch-size
// option, signal reports and standard output kept line by line.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// The report runs on a stack of its own, so a stack overflow is reported too.
void installSignalReports();

// The file names a file argument stands for, as the runtime's wildcard
// expansion gave them to programs started without a shell: an argument with
// "*" or "?" becomes the names it matches, in byte order. An argument that
// names an existing file, or that matches nothing, stays as written.
std::vector<std::string> expandWildcards(const std::string& argument);

}  // namespace viewtools
