// Filters the listing line by line and reports each external symbol.
#include "globscan_run.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <string>
#include <string_view>

#include "listing_input.h"
#include "standard_descriptors.h"
#include "symbol_line.h"

namespace {

// One standard stream, remembering the errno of its first failed write.
struct Output {
  std::FILE* stream;
  const char* description;
  int error = 0;

  // Writes prefix and name, and a "\n" unless the name brought its own, in one
  // write, so that an unbuffered stream costs one call per line.
  void writeLine(std::string& text, std::string_view prefix, std::string_view name, bool nameEndsLine) {
    text.assign(prefix);
    text.append(name);
    if (!nameEndsLine) text.push_back('\n');
    if (error == 0 && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) error = errno ? errno : EIO;
  }

  void flush() {
    if (std::fflush(stream) != 0 && error == 0) error = errno ? errno : EIO;
  }
};

int failure(std::FILE* err, const char* action, const char* what, const std::string& why) {
  std::fprintf(err, "globscan: cannot %s %s: %s\n", action, what, why.c_str());
  return 1;
}

}  // namespace

int runGlobscan(std::FILE* in, std::FILE* out, std::FILE* err) {
  ListingInput listing(in);
  Output names{out, "standard output"};
  Output warnings{err, "standard error"};
  std::string text;
  std::string_view line;
  while (names.error == 0 && warnings.error == 0 && listing.next(line)) {
    auto symbol = findExternalSymbol(line);
    if (!symbol) continue;
    bool nameEndsLine = symbol->name.ends_with('\n');
    names.writeLine(text, "    ", symbol->name, nameEndsLine);
    if (symbol->globalVariable)
      warnings.writeLine(text, "WARNING: Found use of global variable: ", symbol->name, nameEndsLine);
  }
  names.flush();
  warnings.flush();
  if (listing.failed()) return failure(err, "read", "standard input", std::strerror(listing.readError()));
  // A closed one is told as closed, not as a bad descriptor.
  for (const Output* output : {&names, &warnings})
    if (output->error != 0)
      return failure(err, "write", output->description, standardOutputProblem(::fileno(output->stream), output->error));
  return 0;
}
