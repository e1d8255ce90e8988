// What the server IDL generator writes is what the schema emitter reads: each
// example model's server IDL goes through the compiler command's preprocessor
// and the schema emitter's parser and model check without a complaint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "generator_run.h"
#include "meta_flags.h"
#include "model_records.h"
#include "server_idl_type.h"
#include "tabreader.h"
#include "test_model.h"
#include "testing/server_chain.h"
#include "testing/test_files.h"

namespace {

using namespace testing_support;

// The DLL of a base class that the editor's default subsystems hold.
const char* baseClassDll(const std::string& name) {
  if (name == "ADObject") return "ZACRVBA";
  if (name == "RVPart" || name == "ADAnnotatedObject" || name == "ADLink") return "QORWGLO";
  return nullptr;
}

// A class file carries its forward entries as the declarations the class-file
// command asked for, without DLL names. The editor builds server IDL forwards
// anew from the loaded classes: each class and its parent with their DLL
// names, every other class referred to by name alone.
void useServerIdlForwards(ModuleNode* model) {
  std::map<std::string, std::string> dllOf;
  for (NodeList* n = model->classes->next; n; n = n->next) {
    auto* cls = static_cast<ClassNode*>(n->data);
    dllOf[cls->name] = cls->dllName;
  }
  for (NodeList* n = model->forwards->next; n; n = n->next) std::free(static_cast<TextNode*>(n->data)->text);
  deleteList(model->forwards);
  model->forwards = newList();
  std::set<std::string> added;
  auto add = [&](const std::string& name, const char* dll) {
    if (name.empty() || !added.insert(name).second) return;
    TextNode* node = newTextNode(name);
    if (dll) node->extra = copyText(dll);
    addNode(model->forwards, node);
  };
  auto dllFor = [&](const std::string& name) -> const char* {
    auto known = dllOf.find(name);
    return known != dllOf.end() ? known->second.c_str() : baseClassDll(name);
  };
  for (NodeList* n = model->classes->next; n; n = n->next) {
    auto* cls = static_cast<ClassNode*>(n->data);
    add(cls->name, cls->dllName);
    add(cls->parentName, dllFor(cls->parentName));
    for (NodeList* r = cls->relationships->next; r; r = r->next) {
      auto* rel = static_cast<RelNode*>(r->data);
      if (!dllOf.count(rel->typeName)) add(rel->typeName, nullptr);
      if (!dllOf.count(rel->relClassName)) add(rel->relClassName, nullptr);
    }
  }
}

// The server IDL that servspec writes of the class file's model, with the
// editor's forward entries, in folder: its file name, or "" when servspec
// wrote no single file (err then says why).
std::string writeServerIdl(const std::string& classFile, const std::string& folder, std::string& err) {
  ModuleNode* model = ParseClsFile(classFile.c_str());
  if (!model) return {};
  useServerIdlForwards(model);
  GeneratorRun run = runGenerator("servspec", model, folder);
  freeOwnedModule(model);
  err = run.err;
  return run.files.size() == 1 ? run.files.begin()->first : std::string();
}

TEST(ServerIdlChain, EveryExampleModelParsesInTheSchemaEmitter) {
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VELM_SOURCE_DIR) + "/examples")) {
    if (entry.path().extension() != ".cls") continue;
    SCOPED_TRACE(entry.path().string());
    ++examples;
    TempDir dir;
    std::string err;
    const std::string idlFile = writeServerIdl(entry.path().string(), dir.path(), err);
    ASSERT_NE(idlFile, "") << err;
    RunResult schemout = runServerChain(dir.path(), idlFile);
    std::string preprocessed = idlFile.substr(0, idlFile.find('.')) + ".i";
    EXPECT_EQ(schemout.exitCode, 0) << schemout.out << schemout.err << readFile(dir.file(preprocessed));
    // Warnings (a delete constraint of a class that is no link class) but no error.
    EXPECT_EQ(schemout.err.find("Error on line"), std::string::npos) << schemout.err;
  }
  EXPECT_GE(examples, 2);
}

// Runs the model's server IDL through the compiler command's preprocessor and
// the schema emitter, and compiles the three files it writes as a user
// compiles them, against the stand-in headers of the kernel and the object
// database.
void expectServerCxxCompiles(TestModel& model, const std::string& stem) {
  TempDir dir;
  GeneratorRun run = runGenerator("servspec", model.get(), dir.path());
  ASSERT_EQ(run.files.count(stem + "_.idl"), 1u) << run.err;
  auto vxc = preprocessServerIdl(dir.path(), stem + "_.idl");
  ASSERT_EQ(vxc.exitCode, 0) << vxc.err;
  auto schemout = emitServerCode(dir.path(), stem + "_.idl");
  ASSERT_EQ(schemout.exitCode, 0) << schemout.err << readFile(dir.file(stem + "_.idl"));
  for (const char* ext : {".hpp", ".cpp", ".lcp"}) {
    const std::string file = stem + ext;
    auto compiled = compileServerCode(dir.path(), file);
    EXPECT_EQ(compiled.exitCode, 0) << file << ":\n" << compiled.err;
  }
}

// A method whose parameters the editor holds as types alone ("long",
// "unsigned long"): the server C++ of its class compiles.
TEST(ServerIdlChain, UnnamedParametersGiveServerCxxThatCompiles) {
  TestModel model("args");
  model.addText(model.get()->forwards, "RVPart", "QORWGLO");
  ClassNode& note = model.addClass("Note", "RVPart", "zacargs");
  note.classMask = CM_UNVERSIONED;
  model.addParameter(model.addMethod(note, "doIt", "void"), "", "long");
  MethodNode& both = model.addMethod(note, "both", "long");
  model.addParameter(both, "", "unsigned long", RM_REFERENCE);
  model.addParameter(both, "", "long");
  expectServerCxxCompiles(model, "zacargs");
}

// Members and parameters named like the words of the IDL, which are C++
// names: the generator writes them so that the schema emitter reads them as
// names, in the member's declaration and in its modifier statement.
TEST(ServerIdlChain, MembersNamedLikeWordsOfTheIdlGiveServerCxxThatCompiles) {
  TestModel model("words");
  model.addText(model.get()->forwards, "RVPart", "QORWGLO");
  ClassNode& note = model.addClass("Note", "RVPart", "zacwords");
  note.classMask = CM_UNVERSIONED;
  model.addAttribute(note, "in", "long", RM_INDEX_ORDERED);
  model.addAttribute(note, "sequence", "string", RM_NOINHERIT);
  for (const char* word : {"out", "inout", "attribute", "interface", "module", "readonly", "implementation"})
    model.addAttribute(note, word, "long");
  MethodNode& method = model.addMethod(note, "passthru", "long", MM_CONST);
  model.addParameter(method, "out", "long", RM_REFERENCE);
  model.addParameter(method, "sequence", "string");
  expectServerCxxCompiles(model, "zacwords");
}

// The text of a class file with only the methods whose mask has the flag, as
// the editor's commands hand a generator only the cache or the server methods.
std::string withMethodsMarked(const std::string& text, uint32_t flag) {
  std::string kept;
  bool keep = true;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(at, end - at);
    const size_t first = line.find_first_not_of(' ');
    const std::string record = first == std::string::npos ? "" : line.substr(first);
    if (record.starts_with("METHOD ")) {
      size_t mask = record.find('|');
      mask = record.find('|', mask + 1) + 1;
      keep = (static_cast<uint32_t>(std::stol(record.substr(mask))) & flag) != 0;
    } else if (!record.starts_with("METHOD_PARAM ")) {
      keep = true;
    }
    if (keep) kept += line;
    at = end;
  }
  return kept;
}

// The sound class files of forgedrv's corpus that hold nothing only the cache
// road carries (its type table's collection types, another module's class as
// a parent): with its server methods, the server IDL of each goes through the
// chain, and every file the schema emitter writes compiles; with its cache
// methods, the cache IDL of each is written.
TEST(ServerIdlChain, EverySoundClassFileIsWrittenOnBothIdlRoads) {
  const std::string source(VELM_SOURCE_DIR);
  for (const char* name : {"figures_.cls", "library_.cls"}) {
    SCOPED_TRACE(name);
    const std::string text = readFile(source + "/plugins/forgedrv/tests/sound/" + name);
    TempDir input;
    writeFile(input.file("cache_.cls"), withMethodsMarked(text, MM_CACHE));
    writeFile(input.file("server_.cls"), withMethodsMarked(text, MM_SERVER));

    ModuleNode* cacheModel = ParseClsFile(input.file("cache_.cls").c_str());
    ASSERT_TRUE(cacheModel);
    TempDir cacheDir;
    GeneratorRun cacheIdl = runGenerator("ifacespec", cacheModel, cacheDir.path());
    freeOwnedModule(cacheModel);
    EXPECT_EQ(cacheIdl.result, 1) << cacheIdl.err;
    EXPECT_EQ(cacheIdl.files.size(), 1u) << cacheIdl.err;

    TempDir dir;
    std::string err;
    const std::string idlFile = writeServerIdl(input.file("server_.cls"), dir.path(), err);
    ASSERT_NE(idlFile, "") << err;
    RunResult schemout = runServerChain(dir.path(), idlFile);
    ASSERT_EQ(schemout.exitCode, 0) << schemout.err << readFile(dir.file(idlFile));
    std::string stem = idlFile.substr(0, idlFile.find('_'));
    for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& file : {stem + ".hpp", stem + ".cpp", stem + ".lcp"}) {
      auto compiled = compileServerCode(dir.path(), file);
      EXPECT_EQ(compiled.exitCode, 0) << file << ":\n" << compiled.err;
    }
  }
}

// The types the generator refuses are those the schema emitter's parser
// cannot read, for attributes and for parameters alike. (The preprocessor
// takes comments out before the parser reads the file.)
TEST(ServerIdlChain, TheGeneratorAndTheSchemaEmitterAgreeOnWhichTypesServerIdlCarries) {
  const char* const types[] = {
      "long", "unsigned long", "unsigned long*", "unsigned long**", "long long", "unsigned long long", "long double",
      "char*", "char **", "char***", "char*&", "char&", "Order", "Order&", "Order**&", "const char*",
      "const const long", "const unsigned short", "sequence<octet>", "sequence<long*>", "string<20>", "string<x>",
      "_IDL_SEQUENCE_octet", "enum", "enum&", "struct", "const",
      "unsigned", "in", "out", "inout", "module", "interface", "attribute", "readonly", "implementation",
      "passthru", "typedef", "releaseorder", "qobDefaultInit", "adDeleteConstraint", "long-int", "2long", "",
  };
  for (const char* type : types) {
    for (bool attribute : {true, false}) {
      SCOPED_TRACE(std::string(attribute ? "attribute " : "parameter ") + "\"" + type + "\"");
      TempDir dir;
      const std::string member = attribute ? std::string(" attribute ") + type + " x;\n"
                                           : std::string(" void m(in ") + type + " x);\n";
      writeFile(dir.file("abc_.i"), "interface A {\n" + member + " implementation { dllname = abc; }; };\n");
      auto schemout = emitServerCode(dir.path(), "abc_.idl");
      // The scanner or the parser refuses the member's line.
      const bool parsed = schemout.err.find("Error on line 2.") == std::string::npos;
      EXPECT_EQ(serverIdlCarriesType(type, attribute), parsed) << schemout.err;
    }
  }
}

}  // namespace
