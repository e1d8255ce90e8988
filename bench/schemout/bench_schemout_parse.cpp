// Parsing server IDL of 1,000 and 10,000 classes: scanning, parsing, building
// the member descriptors of every class and checking the model. Prints classes
// per second, peak memory, the ratio to a plain pass that only splits the same
// text into words and marks, and how both grow from the small file to the large.
#include <cctype>
#include <cstdio>
#include <string>

#include "bench_support.h"
#include "member_descriptor.h"
#include "model_check.h"
#include "schemout_driver.h"
#include "schemout_error.h"
#include "synthetic_server_idl.h"

namespace {

// The least any reader of the text does: one pass that splits it into words and marks.
size_t countTokens(const std::string& text) {
  size_t tokens = 0;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (std::isalnum(c) || c == '_') {
      while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
      ++tokens;
    } else {
      ++i;
      ++tokens;
    }
  }
  return tokens;
}

}  // namespace

int main(int argc, char** argv) {
  bool small = false;
  if (int code = benchUsage(argc, argv, "",
                            "Times schemout's parse (scanning, parsing, member descriptors, model check) of\n"
                            "synthetic server IDL of 1,000 and 10,000 classes in a child process, beside a\n"
                            "plain split of the same text into words and marks: classes per second, peak\n"
                            "memory of the measuring child, which took longer, and the time growth of both.\n",
                            small);
      code >= 0)
    return code;
  const int sizes[2] = {small ? 50 : 1000, small ? 200 : 10000};
  bool ok = true;
  double seconds[2] = {0, 0};
  double plainSeconds[2] = {0, 0};
  for (int s = 0; s < 2; ++s) {
    std::string text = makeSyntheticServerIdl(sizes[s], 42);
    Measurement m = measureInChild(3, [&] {
      schemout::SchemaModel model;
      try {
        schemout::parseIdl(text, model);
      } catch (const schemout::SchemoutError& e) {
        std::fputs(e.report().c_str(), stderr);
        return false;
      }
      schemout::OutputNames names = schemout::outputNamesFor("SYN_");
      schemout::EmitterState state;
      size_t members = 0;
      for (const schemout::ClassRecord& cls : model.classes) members += buildMemberDescriptors(cls, state).size();
      // Each class and its link class, beside the kernel's ADObject and ADLink.
      return members > 0 && checkModel(model, names).empty() && model.classes.size() == 2 * size_t(sizes[s]) + 2;
    });
    printMeasurement("schemout parse " + std::to_string(text.size() / 1024) + " KiB,", sizes[s], "classes", m,
                     m.ok ? "" : "its error is on standard error, or the model came out wrong");
    seconds[s] = m.seconds;
    ok = ok && m.ok;
    Measurement plain = measureInChild(3, [&] { return countTokens(text) > 0; });
    printMeasurement("plain split into words", sizes[s], "classes", plain);
    plainSeconds[s] = plain.seconds;
    if (m.ok && plain.ok && plain.seconds > 0) std::printf("  %s\n", longerSide("the parse", m.seconds, "the plain split", plain.seconds).c_str());
  }
  if (ok && seconds[0] > 0 && plainSeconds[0] > 0) {
    printGrowth("parse time", sizes[0], sizes[1], "classes", seconds[1] / seconds[0]);
    printGrowth("plain split time", sizes[0], sizes[1], "classes", plainSeconds[1] / plainSeconds[0]);
  }
  return ok ? 0 : 1;
}
