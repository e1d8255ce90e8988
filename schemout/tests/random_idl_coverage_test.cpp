// The random server IDL draws the whole dialect: over the fixed seeds of the
// server chain, each row of the tables below is drawn by some model. The
// keywords come from the scanner's table and the modifier words from the
// dialect's vocabulary, so that a word added to either without being drawn
// fails here; the forms of the grammar are patterns of tokens, and the
// kinds of names and values are the generator's own families.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "idl_scanner.h"
#include "modifier_vocabulary.h"
#include "random_server_seeds.h"
#include "schemout_driver.h"
#include "schemout_error.h"
#include "testing/random_server_idl.h"
#include "testing/test_files.h"

namespace {

using namespace testing_support;
using namespace schemout;

// A file as the scanner reads it, after the compiler command's preprocessor.
std::string preprocessed(const RandomServerIdl& model) {
  TempDir dir;
  writeFile(dir.file(model.fileName), model.text);
  RunOptions inDir;
  inDir.workDir = dir.path();
  RunResult vxc = runProgram({buildProgram("vxc"), "/P+", "/Pe+", "/D__QOBIDL__", model.fileName}, inDir);
  EXPECT_EQ(vxc.exitCode, 0) << vxc.err;
  return readFile(dir.file("rndm_.i"));
}

struct Token {
  int kind;
  std::string text;
};

std::vector<Token> tokensOf(const std::string& text) {
  std::vector<Token> tokens;
  IdlScanner scanner(text);
  try {
    for (int kind = scanner.yylex(); kind != EndOfInput; kind = scanner.yylex()) tokens.push_back({kind, scanner.text()});
  } catch (const SchemoutError&) {
  }
  return tokens;
}

// The forms of the grammar, each a run of tokens (Ident and Number match any
// text of theirs).
const std::vector<std::pair<std::string, std::vector<int>>>& grammarForms() {
  static const std::vector<std::pair<std::string, std::vector<int>>> forms = {
      {"forward declaration", {Interface, Ident, ';'}},
      {"interface with a parent", {Interface, Ident, ':', Ident, '{'}},
      {"interface without members", {'{', '}'}},
      {"module", {Module, Ident, '{'}},
      {"attribute", {Attribute}},
      {"read-only attribute", {Readonly, Attribute}},
      {"bounded type", {Ident, '<', Number, '>'}},
      {"sequence type", {Sequence, '<', Ident, '>'}},
      {"unsigned type", {Unsigned, Ident, Ident}},
      {"unsigned pointer type", {Unsigned, Ident, '*'}},
      {"pointer type", {Ident, '*', Ident}},
      {"pointer to pointer type", {Ident, '*', '*'}},
      {"reference type", {Ident, '&'}},
      {"scoped type", {Ident, ':', ':', Ident}},
      {"const type", {Const, Ident}},
      {"const const type", {Const, Const}},
      {"method without parameters", {Ident, '(', ')', ';'}},
      {"in parameter", {In}},
      {"out parameter", {Out}},
      {"inout parameter", {Inout}},
      {"parameter list ending in a comma", {',', ')'}},
      {"implementation", {Implementation, '{'}},
      {"second implementation section", {'}', ';', Implementation}},
      {"class modifier with a value", {';', Ident, '=', Ident, ';'}},
      {"class modifier with a number", {Ident, '=', Number, ';'}},
      {"class modifier alone", {';', Ident, ';'}},
      {"member modifiers", {';', Ident, ':', Ident}},
      {"member modifier const", {Const, ';'}},
      {"modifier with a value", {',', Ident, '=', Ident}},
      {"constraint", {AdCreateConstraint, ':', Ident}},
      {"list ending in a comma before ;", {',', ';'}},
      {"passthru of several texts", {Passthru, Ident, '=', Ident, Ident}},
      {"releaseorder", {Releaseorder, ':'}},
      {"qobDefaultInit", {QobDefaultInit, ':', Ident, ';'}},
      {"qobDestruct", {QobDestruct, ':', Ident, ';'}},
      {"typedef", {Typedef, Ident, Ident, ';'}},
      {"enum", {Enum, Ident, '{', Ident}},
      {"enum list ending in a comma", {Enum, Ident, '{', Ident, ',', Ident, ',', '}'}},
      {"struct", {Struct, Ident, '{'}},
      {"struct field const", {'{', Ident, Ident, ';', Const}},
  };
  return forms;
}

bool hasRun(const std::vector<Token>& tokens, const std::vector<int>& run) {
  for (size_t i = 0; i + run.size() <= tokens.size(); ++i) {
    size_t k = 0;
    while (k < run.size() && tokens[i + k].kind == run[k]) ++k;
    if (k == run.size()) return true;
  }
  return false;
}

// The modifier words that the model's records carry, by place.
bool carriesWord(const SchemaModel& model, const ModifierWord& word) {
  for (const ClassRecord& cls : model.classes) {
    if (word.place == ModifierPlace::Class)
      for (const ModifierRecord& m : cls.modifiers)
        if (m.name == word.word) return true;
    if (word.place == ModifierPlace::Attribute)
      for (const AttributeRecord& a : cls.attributes)
        for (const ModifierRecord& m : a.modifiers)
          if (m.name == word.word) return true;
    if (word.place == ModifierPlace::Method)
      for (const MethodRecord& method : cls.methods) {
        std::vector<std::string_view> parameters;
        for (const ParameterRecord& p : method.parameters) parameters.push_back(p.name);
        for (const ModifierRecord& m : method.modifiers)
          if (isMethodModifierWord(word.word, m.name, parameters)) return true;
      }
  }
  return false;
}

const char* placeName(ModifierPlace place) {
  return place == ModifierPlace::Class ? "class" : place == ModifierPlace::Attribute ? "attribute" : "method";
}

TEST(RandomServerIdlCoverage, TheFixedSeedsDrawEveryRowOfTheDialect) {
  std::map<std::string, bool> rows;  // family -> drawn
  for (int token = 257; token < 512; ++token)
    if (const char* word = keywordText(token)) rows[std::string("keyword ") + word] = false;
  for (const auto& [form, run] : grammarForms()) rows["form " + form] = false;
  for (const ModifierWord& w : modifierVocabulary())
    rows[std::string(placeName(w.place)) + " modifier " + (w.word.empty() ? "<parameter name>" : std::string(w.word))] = false;
  for (const std::string& family : randomServerIdlFamilies()) rows["drawn " + family] = false;

  for (uint32_t seed : serverChainSeeds()) {
    const RandomServerIdl model = randomServerIdl(seed);
    for (const std::string& family : model.drawn) rows["drawn " + family] = true;
    const std::string text = preprocessed(model);
    const std::vector<Token> tokens = tokensOf(text);
    for (const Token& t : tokens)
      if (const char* word = keywordText(t.kind)) rows[std::string("keyword ") + word] = true;
    for (const auto& [form, run] : grammarForms())
      if (hasRun(tokens, run)) rows["form " + form] = true;
    SchemaModel parsed;
    try {
      parseIdl(text, parsed);
    } catch (const SchemoutError&) {
      continue;  // a model refused as it is read draws its tokens only
    }
    for (const ModifierWord& w : modifierVocabulary())
      if (carriesWord(parsed, w))
        rows[std::string(placeName(w.place)) + " modifier " + (w.word.empty() ? "<parameter name>" : std::string(w.word))] = true;
  }
  for (const auto& [row, drawn] : rows) EXPECT_TRUE(drawn) << "never drawn: " << row;
}

}  // namespace
