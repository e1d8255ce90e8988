// A class file read by the reader and written by the writer reads back into
// the same model: the example files, synthetic files and random models.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "generator_run.h"
#include "model_dump.h"
#include "model_records.h"
#include "synthetic_class_file.h"
#include "tabreader.h"
#include "test_model.h"
#include "testing/test_files.h"

namespace {

using testing_support::TempDir;

struct ModuleDeleter {
  void operator()(ModuleNode* module) const { freeOwnedModule(module); }
};
using ModulePtr = std::unique_ptr<ModuleNode, ModuleDeleter>;

ModulePtr readClassFile(const std::string& path) {
  testing::internal::CaptureStdout();
  ModulePtr module(ParseClsFile(path.c_str()));
  testing::internal::GetCapturedStdout();
  return module;
}

// Writes model with the writer plug-in and reads the file back.
struct RoundTrip {
  std::string file;
  ModulePtr back;
};

RoundTrip writeAndReadBack(ModuleNode* model) {
  TempDir dir;
  GeneratorRun run = runGenerator("tabwright", model, dir.path());
  EXPECT_EQ(run.result, 1) << run.err;
  std::string name = std::string(model->name) + "_.cls";
  if (!run.files.count(name)) return {};
  return {run.files.at(name), readClassFile(dir.file(name))};
}

// Files as the writer writes them come back byte for byte.
void expectFileRoundTrip(const std::string& path) {
  std::string original = testing_support::readFile(path);
  ModulePtr model = readClassFile(path);
  ASSERT_TRUE(model) << path;
  RoundTrip trip = writeAndReadBack(model.get());
  ASSERT_TRUE(trip.back);
  EXPECT_EQ(dumpModule(trip.back.get()), dumpModule(model.get()));
  EXPECT_EQ(trip.file, original) << firstDifference(original, trip.file);
}

TEST(ClassFileRoundTrip, ExampleClassFilesComeBackByteForByte) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VELM_SOURCE_DIR) + "/examples")) {
    if (entry.path().extension() != ".cls") continue;
    SCOPED_TRACE(entry.path().string());
    expectFileRoundTrip(entry.path().string());
    ++files;
  }
  EXPECT_GE(files, 2);
}

TEST(ClassFileRoundTrip, SyntheticClassFilesComeBackByteForByte) {
  for (uint32_t seed : {1u, 42u, 7777u}) {
    SCOPED_TRACE(seed);
    TempDir dir;
    std::string path = dir.file("synth_.cls");
    testing_support::writeFile(path, makeSyntheticClassFile("synth", 1000, seed));
    expectFileRoundTrip(path);
  }
}

// Texts that only a last field can hold, line ends of both kinds and blanks
// inside: each comes back as it was, except that the format turns BEL into a line feed.
TEST(ClassFileRoundTrip, TextsWithBarsLineEndsAndBellsComeBack) {
  const std::pair<const char*, const char*> texts[] = {
      {"a|b", "a|b"},
      {"x || y |", "x || y |"},
      {"two\nlines", "two\nlines"},
      {"crlf\r\nlines\r\n", "crlf\r\nlines\r\n"},
      {"\n", "\n"},
      {"tab\tand \"quotes\"", "tab\tand \"quotes\""},
      {"bell\aring", "bell\nring"},
  };
  for (const auto& [text, back] : texts) {
    SCOPED_TRACE(dumpText(text));
    TestModel model("texts");
    ModuleNode* module = model.get();
    ClassNode& cls = model.addClass("C", "ADObject", "zactext", "class\ncomment");
    AttrNode& attr = model.addAttribute(cls, "a", "long", 0, text);
    model.addText(attr.updateTexts, text);
    model.addMethod(cls, "m", "void", 0, text);
    model.addText(cls.createConstraints, text);
    model.addText(module->forwards, text);
    model.addText(module->cacheHeaderPassthru, text);
    model.addText(module->cacheCodePassthru, text);

    RoundTrip trip = writeAndReadBack(module);
    ASSERT_TRUE(trip.back);
    auto* readClass = static_cast<ClassNode*>(trip.back->classes->next->data);
    auto* readAttr = static_cast<AttrNode*>(readClass->attributes->next->data);
    auto first = [](NodeList* list) { return static_cast<TextNode*>(list->next->data)->text; };
    EXPECT_STREQ(readClass->comment, "class\ncomment");
    EXPECT_STREQ(readAttr->comment, back);
    EXPECT_STREQ(first(readAttr->updateTexts), back);
    EXPECT_STREQ(static_cast<MethodNode*>(readClass->methods->next->data)->comment, back);
    EXPECT_STREQ(first(readClass->createConstraints), back);
    EXPECT_STREQ(first(trip.back->forwards), back);
    EXPECT_STREQ(first(trip.back->cacheHeaderPassthru), back);
    EXPECT_STREQ(first(trip.back->cacheCodePassthru), back);
  }
}

// Random models in the shape the reader builds, with every value the format
// carries: negative numbers, bit 31, line feeds anywhere, "|" in last texts.
class RandomModel {
public:
  explicit RandomModel(uint32_t seed) : random_(seed) {}

  void build(TestModel& model) {
    ModuleNode* module = model.get();
    module->classes = newList();
    module->forwards = newList();
    module->cacheHeaderPassthru = newList();
    module->cacheCodePassthru = newList();
    for (int c = pick(0, 4); c > 0; --c) buildClass(model);
    for (int t = pick(0, 3); t > 0; --t) model.addText(module->forwards, text(true, true).c_str());
    for (int t = pick(0, 2); t > 0; --t) model.addText(module->cacheHeaderPassthru, text(true, true).c_str());
    for (int t = pick(0, 2); t > 0; --t) model.addText(module->cacheCodePassthru, text(true, true).c_str());
  }

private:
  int pick(int from, int to) { return from + static_cast<int>(random_() % static_cast<uint32_t>(to - from + 1)); }
  uint32_t mask() { return random_() % 3 == 0 ? 0x80000000u | random_() : random_() % 5000; }

  // A name in code: a C++ identifier (the letters below form no keyword), in
  // ASCII or UTF-8, made unique in the model by its number, so that no member
  // takes a name its class or an ancestor has.
  std::string identifier() {
    static const char* letters[] = {"a", "b", "c", "X", "Y", "Z", "_", "\xC3\xA9"};
    std::string out;
    for (int n = pick(1, 8); n > 0; --n) out += letters[random_() % std::size(letters)];
    return out + std::to_string(++names_);
  }
  std::string optionalIdentifier() { return random_() % 3 == 0 ? std::string() : identifier(); }

  // A first field never starts with a blank: the reader skips blanks after the
  // keyword. Names hold no control character, which the writer refuses.
  std::string name(bool first = false) {
    static const char letters[] = "abcXYZ_09* \xE9";
    std::string out;
    for (int n = pick(0, 12); n > 0; --n) out += letters[random_() % (sizeof letters - 1)];
    if (first) out.erase(0, out.find_first_not_of(' '));
    return out;
  }

  // A text that ends its line may hold "|"; no text ends in a lone CR, which
  // the reader takes for part of the line end.
  std::string text(bool endsLine, bool first = false) {
    static const char* pieces[] = {"word", " ", "\n", "\r\n", "\t", "\"", "|", "%d", "\\"};
    std::string out;
    for (int n = pick(0, 6); n > 0; --n) {
      std::string piece = pieces[random_() % std::size(pieces)];
      if (!endsLine && piece == "|") continue;
      out += piece;
    }
    if (first) out.erase(0, out.find_first_not_of(' '));
    return out;
  }

  template <size_t N>
  void setName(char (&field)[N], const std::string& value) {
    copyName(field, value);
  }

  void setEnd(TestModel& model, ClassNode& cls, bool source) {
    RelNode& end =
        model.setEnd(cls, source, identifier(), optionalIdentifier(), identifier(), mask(), text(false).c_str());
    setName(end.inverseName, name());
    setName(end.typeName, name());
    end.minValue = static_cast<int32_t>(random_());
    end.maxValue = -pick(0, 9);
  }

  void buildClass(TestModel& model) {
    ClassNode& cls = model.addClass(identifier(), optionalIdentifier(), name(), text(false).c_str());
    setName(cls.extraName, name());
    setName(cls.termFuncName, optionalIdentifier());
    cls.extraText = copyText(text(false));
    cls.classMask = mask();
    cls.attributes = newList();
    cls.relationships = newList();
    cls.methods = newList();
    // A relationship class has both ends; another class may carry either.
    auto isRelClass = static_cast<int32_t>(random_() % 3);
    if (isRelClass || random_() % 3 == 0) setEnd(model, cls, true);
    if (isRelClass || random_() % 3 == 0) setEnd(model, cls, false);
    cls.isRelClass = cls.sourceEnd && cls.targetEnd ? isRelClass : 0;
    for (int a = pick(0, 3); a > 0; --a) {
      AttrNode& attr = model.addAttribute(cls, identifier(), name(), mask(), text(true).c_str());
      if (random_() % 2) model.addText(attr.updateTexts, text(true, true).c_str());
      if (random_() % 3 == 0) model.addText(attr.prototypeTexts, text(true, true).c_str());
      if (random_() % 3 == 0) model.addText(attr.indexTexts, text(true, true).c_str());
      if (random_() % 3 == 0) model.addText(attr.indexPathTexts, text(true, true).c_str());
    }
    for (int r = pick(0, 2); r > 0; --r) {
      RelNode& rel =
          model.addRelationship(cls, identifier(), identifier(), identifier(), identifier(), mask(), text(false).c_str());
      rel.minValue = -static_cast<int32_t>(random_() % 100);
      rel.maxValue = static_cast<int32_t>(random_());
    }
    for (int m = pick(0, 2); m > 0; --m) {
      MethodNode& method = model.addMethod(cls, identifier(), name(), mask(), text(true).c_str());
      method.params = newList();
      for (int p = pick(0, 3); p > 0; --p) model.addParameter(method, optionalIdentifier(), name(), mask());
    }
    if (random_() % 2) model.addText(cls.createConstraints, text(true, true).c_str());
    if (random_() % 3 == 0) model.addText(cls.deleteConstraints, text(true, true).c_str());
  }

  std::mt19937 random_;
  int names_ = 0;
};

TEST(ClassFileRoundTrip, RandomModelsComeBackFieldByField) {
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(seed);
    TestModel model("random");
    RandomModel(seed).build(model);
    RoundTrip trip = writeAndReadBack(model.get());
    ASSERT_TRUE(trip.back);
    EXPECT_EQ(dumpModule(trip.back.get()), dumpModule(model.get()));
  }
}

}  // namespace
