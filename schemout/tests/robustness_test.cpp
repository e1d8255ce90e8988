// Random and deeply nested inputs, each run through the whole program in a
// folder of its own: every one is either written whole or refused with the
// file and the line and no file left, never a crash or a hang. Bounded, with
// fixed seeds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <sstream>

#include "member_descriptor.h"
#include "run_promise.h"
#include "schemout_driver.h"
#include "test_support.h"
#include "testing/test_files.h"

namespace schemout {
namespace {

// One of the program's emitters that notes the name of the file it writes.
class NamingEmitter : public OutputEmitter {
public:
  NamingEmitter(std::unique_ptr<OutputEmitter> emitter, std::vector<std::string>& names)
      : emitter_(std::move(emitter)), names_(names) {}
  std::string fileName(const EmitContext& context) const override { return emitter_->fileName(context); }
  void compose(EmitContext& context, TextPrinter& out) override {
    names_.push_back(fileName(context));
    emitter_->compose(context, out);
  }

private:
  std::unique_ptr<OutputEmitter> emitter_;
  std::vector<std::string>& names_;
};

// Thousands of runs each write and sync their files: they run in memory where
// the system offers a folder there, so that the disk does not set the pace.
const std::string& scratchParent() {
  static const std::string parent = ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "";
  return parent;
}

// Runs the program on the text as its input "abc_.i" and checks what the run
// gave against what its outcome promises. True when the files were written.
bool writesOrRefuses(const std::string& text) {
  testing_support::TempDir dir(scratchParent());
  testing_support::writeFile(dir.file("abc_.i"), text);
  std::vector<std::string> outputs;
  EmitterList emitters;
  for (auto& emitter : standardEmitters()) emitters.push_back(std::make_unique<NamingEmitter>(std::move(emitter), outputs));
  testing::FinishedRun run;
  run.folder = dir.path();
  run.before = testing_support::listFolder(dir.path());
  std::ostringstream out, err;
  run.status = runSchemout({"schemout", "abc_.idl"}, {dir.path(), &out, &err}, emitters);
  run.out = out.str();
  run.err = err.str();
  std::string broken = run.status == 0 ? testing::successFault(run, "abc_.i", outputs)
                                       : testing::refusalFault(run, "abc_.i");
  EXPECT_EQ(broken, "") << "--- input:\n" << text.substr(0, 2000);
  return run.status == 0;
}

TEST(Robustness, RandomBytesAreWrittenOrRefusedWithTheirLine) {
  std::mt19937 random(20240611);
  for (int i = 0; i < 2000; ++i) {
    std::string text(random() % 200, '\0');
    for (char& c : text) c = static_cast<char>(random() % 256);
    writesOrRefuses(text);
  }
}

// Token soup from the dialect's own words, so that the parser gets deep
// into its rules before it meets a fault.
TEST(Robustness, RandomTokenSequencesAreWrittenOrRefusedWithTheirLine) {
  const std::vector<std::string> words = {
      "module", "interface", "readonly", "attribute", "implementation", "unsigned", "in", "out", "inout",
      "passthru", "typedef", "releaseorder", "qobDefaultInit", "qobDestruct", "adCreateConstraint",
      "adUpdateConstraint", "adDeleteConstraint", "adConstraintPrototype", "sequence", "enum", "struct", "const",
      "A", "B", "x", "y", "override", "virtual", "12", "\"A::b\"", "\"\"", ":", ";", "{", "}", "(", ")", ",", "*",
      "&", "=", "<", ">", "\n", "#pragma p;", "A::B", "odihpp_before"};
  std::mt19937 random(7);
  int parsed = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = "interface A { attribute long x; long f(in long a); };\ninterface B : A {";
    int n = 1 + random() % 40;
    for (int k = 0; k < n; ++k) text += words[random() % words.size()] + " ";
    parsed += writesOrRefuses(text) ? 1 : 0;
  }
  EXPECT_LT(parsed, 3000);
}

// Mutations of a valid file: one token dropped, doubled or swapped.
TEST(Robustness, MutatedServspecFilesAreWrittenOrRefusedWithTheirLine) {
  std::string base = testing::readFixture("server_idl.i");
  ASSERT_TRUE(writesOrRefuses(base));
  std::mt19937 random(99);
  for (int i = 0; i < 1500; ++i) {
    std::string text = base;
    size_t at = random() % text.size();
    switch (random() % 3) {
      case 0: text.erase(at, 1 + random() % 8); break;
      case 1: text.insert(at, text.substr(random() % text.size(), 1 + random() % 12)); break;
      default: std::swap(text[at], text[random() % text.size()]); break;
    }
    writesOrRefuses(text);
  }
}

TEST(Robustness, DeepNestingIsRefusedWithItsLineNotByTheStack) {
  const int depth = 200000;
  std::string braces(depth, '{');
  EXPECT_FALSE(writesOrRefuses("interface A " + braces));
  std::string interfaces;
  for (int i = 0; i < depth; ++i) interfaces += "interface A {";
  EXPECT_FALSE(writesOrRefuses(interfaces));
  std::string consts = "interface A { attribute ";
  for (int i = 0; i < depth; ++i) consts += "const ";
  EXPECT_FALSE(writesOrRefuses(consts + "long x; };"));
  std::string modules;
  for (int i = 0; i < depth; ++i) modules += "module m { ";
  EXPECT_FALSE(writesOrRefuses(modules));
}

TEST(Robustness, LongChainsOfClassesAndRelModifiersStayLinear) {
  std::string text = "interface C0 { attribute long a0; };\n";
  for (int i = 1; i < 3000; ++i) {
    std::string n = std::to_string(i), before = std::to_string(i - 1);
    text += "interface C" + n + " : C" + before + " { attribute long a" + n + "; implementation { a" + before +
            ": x; }; };\n";
  }
  EXPECT_TRUE(writesOrRefuses(text));
  std::mt19937 random(3);
  const std::string alphabet = "()abc link target controlling: ";
  for (int i = 0; i < 2000; ++i) {
    std::string value(random() % 60, ' ');
    for (char& c : value) c = alphabet[random() % alphabet.size()];
    MemberDescriptor d;
    parseRelModifier(value, d);
  }
}

}  // namespace
}  // namespace schemout
